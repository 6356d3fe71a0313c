#pragma once
// The achievement scene's controller: counts the unlocked achievements of the achievement
// table, shows the count with two digits, and drops one collectible per achievement, one every
// 0.2 seconds, taking the three templates in turn (0, 1, 2, 0, ...) under the three parents
// going back and forth (0, 1, 2, 1, 0, ...). Gravity follows the device's tilt while the scene
// runs (on the desktop the arrow keys tilt it) and is given back when the scene ends, so the
// next scene's bodies don't fall sideways.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/TextMesh.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/routine/Routine.h"

namespace lockwyn {

class AchievementScene : public engine::Behaviour {
public:
    static constexpr float kDropInterval = 0.2f;
    static constexpr float kGravity = 9.8f;

    const char* TypeName() const override { return "AchievementScene"; }
    static void describe(engine::TypeBuilder<AchievementScene>& b);

    std::vector<std::shared_ptr<const engine::ObjectTemplate>> m_Prefab;
    std::vector<engine::WeakRef<engine::Transform>> m_root;
    engine::WeakRef<engine::TextMesh> m_text;
    int achCount = 0;

    // Back to the chapter choice; the scene's back button sends it as a message.
    void ClickBack();
    bool OnMessage(std::string_view message, const std::string& argument) override;

    // Achievements of the table that the player holds.
    static int CountUnlocked();
    // "00", "0" and one digit up to 9, then the number.
    static std::string CountText(int count);
    // (template, parent) of each drop, in order.
    static std::vector<std::pair<int, int>> DropOrder(int count);
    // The 2D gravity of an acceleration reading (in g).
    static engine::Vector2 GravityOf(engine::Vector3 acceleration);
    // The reading, or the direction of the arrow keys held (a desktop has no tilt).
    static engine::Vector3 Tilt();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Initenumerator();

    engine::Vector2 m_GravityBefore;
    bool m_Started = false;
};

}  // namespace lockwyn
