#pragma once
// The framework's toolbox of small geometric, colour, time, file and input functions.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Renderer2D;
class Texture;
class Transform;
}  // namespace engine

namespace Jova {

class JVUtility {
public:
    // Origin of GetTimeStamp: 1970-01-01 00:00:00, read as a wall-clock time.
    static std::chrono::sys_seconds m_datatime;

    // The system language is Chinese or simplified Chinese (traditional Chinese is not).
    static bool IsChinese();
    static bool IsChineseCode(std::string_view languageCode);

    // Rotates `normalize` in place, counter-clockwise.
    static void RotateSelf(float radians, engine::Vector2& normalize);
    // `org` rotated by `radians` around `rotate`; z is kept.
    static engine::Vector3 RotatePos(float radians, engine::Vector3 org, engine::Vector3 rotate);
    static bool EqualColor32(engine::Color32 colorA, engine::Color32 colorB);
    static bool isFileExists(const std::string& path);

    // Order of two renderers: sorting layer id, then sorting order, then z, ascending (-1, 0, 1).
    static int RenederSorting(const engine::Renderer2D& a, const engine::Renderer2D& b);
    // Writes the texture as JPEG of quality 100, replacing the file; false (logged with the
    // file and the reason) when it could not be written, and an existing file is then kept.
    static bool SaveJPG(const std::string& path, const engine::Texture& texture);
    // The first root object of the active scene with that name, or null.
    static engine::GameObject* GetTopObject(std::string_view name);
    // Destroys the objects of all children, from the last to the first.
    static void DestroyChildren(engine::Transform& transform);
    // Local position 0, local rotation identity, local scale 1.
    static void ResetLocalTransform(engine::Transform& transform);
    // Finger id of the first touch when it began in this frame, else -1.
    static int InputDown();
    // Whether that pointer is over a UI element.
    static bool IsPointerOverObject(int fingerId);

    // Seconds from m_datatime to the current local wall-clock time, to the nearest second.
    static std::int64_t GetTimeStamp();
    // Four bytes of the system's cryptographic random source, little-endian.
    static std::int32_t GetRandomSeed();
    // The network is reachable through a local-area (Wi-Fi) connection.
    static bool IsWifi();

    // Unsigned angle in degrees (0..180) between first - cen and second - cen.
    static float Angle(engine::Vector3 cen, engine::Vector3 first, engine::Vector3 second);
    // Foot of the perpendicular from pOut onto the line through pLine with slope k.
    static void GetProjectivePoint(engine::Vector2 pLine, float k, engine::Vector2 pOut, engine::Vector2& pProject);
    // Rotation about z by the angle between up and targetPos - curPos; negative when the target
    // lies to the right.
    static engine::Quaternion GetTargetAngle(engine::Vector3 curPos, engine::Vector3 targetPos);
    // Always false.
    static bool Contains(const engine::Rect& rectA, const engine::Rect& rectB);

    // A uniformly chosen element, or T{} for an empty list.
    template <class T>
    static T GetRandomItemFromList(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[RandomIndex(list.size())];
    }
    // The same, and takes the element out of the list.
    template <class T>
    static T GetRandomItemFromListDelete(std::vector<T>& list) {
        if (list.empty()) return T{};
        const std::size_t i = RandomIndex(list.size());
        T item = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return item;
    }
    // Uniform in 0 .. count-1 (count > 0).
    static std::size_t RandomIndex(std::size_t count);

    // "RRGGBBAA", upper case; each channel x 255 rounded half to even and kept within 0..255.
    static std::string ColorToHex(engine::Color color);
    // From 8 hexadecimal digits RRGGBBAA. Anything else logs an error naming the text and gives
    // white, the colour that leaves a tint unchanged.
    static engine::Color HexToColor(std::string_view hex);
    // "MM:SS", or "HH:MM:SS" with isHour (hours within the day); negative times read as 0.
    static std::string TimeToString(int time, bool isHour = false);

    // Absolute value; the one int without a positive counterpart gives the largest int.
    static int Abs(int num);
    static bool IsOdd(int num) { return (num & 1) != 0; }
};

}  // namespace Jova
