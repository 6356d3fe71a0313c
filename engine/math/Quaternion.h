/*
 * Represents rotations as quaternions and converts them from and to Euler degrees. Euler builds on
 * AngleAxis and the product, and EulerAngles undoes it. Rotating a vector, Inverse and EulerAngles
 * expect unit length; Normalized restores it.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion identity() { return {}; }

    // Euler angles in degrees, applied z, then x, then y (the usual convention of 3D engines).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    Vector3 EulerAngles() const;  // degrees in [0, 360)

    // a * b rotates by b first, then by a.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
};

inline Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Half the angle in radians: 90 degrees gives pi/4.
    float h = deg * 3.14159265358979f / 360.0f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

inline Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

inline Quaternion Quaternion::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-12f ? Quaternion{x / l, y / l, z / l, w / l} : identity();
}

// Same result as q * v * inverse(q) with fewer multiplications. For 90 degrees about z and v = (1,
// 0, 0), t is about (0, 1.414, 0) and the sum is (0, 1, 0).
inline Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

inline Vector3 Quaternion::EulerAngles() const {
    constexpr float rad2deg = 57.29577951308232f;
    // Inverse of Euler(): rotation order z, x, y.
    float sinx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart, so
    // z is set to 0 and y takes the whole turn. The branch also keeps asin from a value that
    // rounding has pushed past 1.
    if (std::fabs(sinx) >= 0.9999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * rad2deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * rad2deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * rad2deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * rad2deg;
    }
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        // A tiny negative angle, lifted to nearly 360 by the line above, reads as 0.
        if (a >= 359.9995f) a = 0;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
