#pragma once

namespace engine {
// Box2D works in radians, transforms and the inspector in degrees.
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;
}  // namespace engine
