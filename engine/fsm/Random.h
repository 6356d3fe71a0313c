#pragma once
// The random source of FSM actions; seeded for reproducible runs (tests, scripts).
#include <cstdint>

namespace engine::fsm {

void SetRandomSeed(std::uint32_t seed);
// Uniform in [0, 1).
float RandomValue();
// Uniform in [0, count); count > 0.
int RandomIndex(int count);

}  // namespace engine::fsm
