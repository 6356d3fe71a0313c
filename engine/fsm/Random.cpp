/*
 * Draws all numbers from one shared Mersenne Twister, so a single SetRandomSeed call fixes the
 * sequence for both functions.
 */
#include "engine/fsm/Random.h"

#include <random>

namespace engine::fsm {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}
}  // namespace

void SetRandomSeed(std::uint32_t seed) { Engine().seed(seed); }

float RandomValue() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }

// The upper bound is inclusive, hence the minus one: a count of 3 gives 0, 1 or 2.
int RandomIndex(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Engine()); }

}  // namespace engine::fsm
