/*
 * Runs the achievement scene: Start counts the unlocked entries, shows the number and launches a
 * routine that drops one object per entry. The order of templates and parents is worked out up
 * front by DropOrder, and the routine walks through it with a pause after each drop. Meanwhile
 * LateUpdate rewrites the global 2D gravity from the tilt, so Start saves the old value and
 * OnDestroy puts it back.
 */
#include "game/achievements/AchievementScene.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/scene/TemplateInstantiate.h"
#include "framework/core/JVDirector.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/progress/LWUserDataManager.h"

namespace lockwyn {

namespace {
// Both the template cycle and the turning point of the parents depend on this, so m_Prefab and
// m_root need this many entries for a full set of drops.
constexpr int kKinds = 3;  // templates and parents taken in turn
}  // namespace

void AchievementScene::describe(engine::TypeBuilder<AchievementScene>& b) {
    b.Field("m_Prefab", &AchievementScene::m_Prefab)
        .Field("m_root", &AchievementScene::m_root)
        .Field("m_text", &AchievementScene::m_text);
}

// Goes through the table rather than the player's progress, so a held ID that the table lacks is
// not counted.
int AchievementScene::CountUnlocked() {
    const LWUserDataManager& progress = LWUserDataManager::SP();
    int n = 0;
    for (const auto& vo : AchievementVoCfgMgr::SP().AchievementVoLists)
        if (progress.IsAchievement(vo.ID)) ++n;
    return n;
}

std::string AchievementScene::CountText(int count) {
    if (count <= 0) return "00";
    if (count < 10) return "0" + std::to_string(count);
    return std::to_string(count);
}

// For a count of 6 the pairs are (0,0), (1,1), (2,2), (0,1), (1,0), (2,1). Templates repeat every
// 3 drops and parents every 4, so the whole pattern repeats after 12. A count of zero or less
// gives an empty list.
std::vector<std::pair<int, int>> AchievementScene::DropOrder(int count) {
    std::vector<std::pair<int, int>> out;
    int tpl = 0, parent = 0;
    bool up = true;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(tpl, parent);
        tpl = (tpl + 1) % kKinds;
        parent += up ? 1 : -1;
        if (parent == 0) up = true;
        if (parent == kKinds - 1) up = false;
    }
    return out;
}

engine::Vector2 AchievementScene::GravityOf(engine::Vector3 acceleration) {
    return {acceleration.x * kGravity, acceleration.y * kGravity};
}

engine::Vector3 AchievementScene::Tilt() {
    using engine::Input;
    using engine::KeyCode;
    engine::Vector3 keys;
    if (Input::GetKey(KeyCode::Left)) keys.x -= 1;
    if (Input::GetKey(KeyCode::Right)) keys.x += 1;
    if (Input::GetKey(KeyCode::Up)) keys.y += 1;
    if (Input::GetKey(KeyCode::Down)) keys.y -= 1;
    // Opposite keys cancel out, so holding Left and Right together falls back to the sensor
    // reading as if no key were held.
    if (keys.x == 0 && keys.y == 0) return Input::acceleration();
    // Scaled to length 1 so that a diagonal pulls no harder than a single key: Right and Up give
    // about (0.71, 0.71), which GravityOf turns into about 6.9 on each axis.
    const float len = std::sqrt(keys.x * keys.x + keys.y * keys.y);
    return {keys.x / len, keys.y / len, 0};
}

void AchievementScene::Start() {
    m_GravityBefore = engine::Physics2D::gravity();
    m_Started = true;
    // Must come before the routine starts, since the routine reads achCount to build its drop
    // list.
    achCount = CountUnlocked();
    StartRoutine(Initenumerator(), "Initenumerator");
    if (engine::TextMesh* t = m_text.Get()) t->SetText(CountText(achCount));
}

void AchievementScene::LateUpdate() { engine::Physics2D::SetGravity(GravityOf(Tilt())); }

void AchievementScene::OnDestroy() {
    // An object destroyed before its Start has saved no gravity, and restoring then would
    // overwrite the real one with the member's initial value.
    if (m_Started) engine::Physics2D::SetGravity(m_GravityBefore);
}

engine::Routine AchievementScene::Initenumerator() {
    bool warned = false;
    for (auto [tpl, parent] : DropOrder(achCount)) {
        // Checks the list sizes first, then that the entries are set, because both lists are
        // filled from scene data.
        const bool have = tpl < static_cast<int>(m_Prefab.size()) && m_Prefab[tpl] &&
                          parent < static_cast<int>(m_root.size()) && m_root[parent];
        if (have) {
            engine::Instantiate(m_Prefab[tpl], m_root[parent].Get());
        } else if (!warned) {
            // Fewer than three templates or parents: the drops that lack one are left out.
            warned = true;
            engine::Log::Warning("AchievementScene on " + gameObject().Path() + ": no template " +
                                 std::to_string(tpl) + " or parent " + std::to_string(parent) + " to drop");
        }
        // Also waits after a drop that was left out, so the remaining drops keep their timing.
        co_await engine::WaitSeconds(kDropInterval);
    }
}

void AchievementScene::ClickBack() {
    if (auto* director = Jova::JVDirector::SP()) director->LoadScene("StageScene");
}

bool AchievementScene::OnMessage(std::string_view message, const std::string&) {
    if (message != "ClickBack") return false;
    ClickBack();
    return true;
}

}  // namespace lockwyn
