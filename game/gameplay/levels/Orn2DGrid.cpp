/*
 * Builds the keypad in one pass at start: clone and number the keys, append the extra ones, hide
 * the scene's sample key, then place everything. The two layout functions are pure and return one
 * position per key, so list index and position index must match.
 */
#include "game/gameplay/levels/Orn2DGrid.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/scene/TemplateInstantiate.h"

namespace lockwyn {

void Orn2DGrid::describe(engine::TypeBuilder<Orn2DGrid>& b) {
    b.Field("Num", &Orn2DGrid::Num)
        .Field("tempObj", &Orn2DGrid::tempObj)
        .Field("tempPrefab", &Orn2DGrid::tempPrefab)
        .Field("ISTEL", &Orn2DGrid::ISTEL)
        .Field("r", &Orn2DGrid::r)
        .Field("CellWidth", &Orn2DGrid::CellWidth)
        .Field("CellGap", &Orn2DGrid::CellGap)
        .Field("MaxNum", &Orn2DGrid::MaxNum)
        .Field("ARRYBtn", &Orn2DGrid::ARRYBtn);
}

std::vector<engine::Vector3> Orn2DGrid::CircleLayout(int n, float r) {
    std::vector<engine::Vector3> out;
    if (n <= 0) return out;
    // Whole degrees, so the rounding loss ends up in the last gap: 7 keys stand 51 degrees apart,
    // and the gap from the last back to the first is 54.
    const int step = 360 / n;
    for (int k = 0; k < n; ++k) {
        const double theta = k * step * std::numbers::pi / 180.0;
        out.push_back({static_cast<float>(r * std::cos(theta)), static_cast<float>(r * std::sin(theta)), 0});
    }
    return out;
}

std::vector<engine::Vector3> Orn2DGrid::GridLayout(int n, int m, float s) {
    std::vector<engine::Vector3> out;
    if (n <= 0) return out;
    if (m < 1) m = 1;
    // The cast avoids integer division: 10 keys in rows of 3 need 4 rows, not 3.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(n) / m));
    // Centres the full m columns, not the keys present, so a short last row starts at the left
    // edge. For n = 10, m = 3, s = 2, left is -2 and top is 3, and the tenth key lands at (-2,
    // -3).
    const float left = -s * static_cast<float>(m - 1) / 2;
    const float top = s * static_cast<float>(rows - 1) / 2;
    for (int i = 1; i <= n; ++i) {
        // Column and row both count from 1; with m = 3, key 3 is column 3 of row 1 and key 4 is
        // column 1 of row 2.
        const int c = i % m == 0 ? m : i % m;
        const int q = (i + m - 1) / m;
        out.push_back({left + s * static_cast<float>(c - 1), top - s * static_cast<float>(q - 1), 0});
    }
    return out;
}

void Orn2DGrid::Start() {
    if (Num > 0 && !tempPrefab)
        engine::Log::Warning("Orn2DGrid on " + gameObject().Path() + ": no key template (tempPrefab) to clone");
    for (int i = 1; i <= Num && tempPrefab; ++i) {
        NumItem* key = makeKey();
        if (!key) break;
        // The last clone takes 0: Num = 10 gives 1 to 9 and then 0, Num = 4 gives 1, 2, 3, 0.
        key->Init(i == Num ? 0 : i);
        lis.emplace_back(key);
    }
    // An empty entry still takes a slot in the layout and leaves a gap there, since the placing
    // loop skips it without moving the others up.
    for (const auto& extra : ARRYBtn) lis.push_back(extra);
    if (NumItem* t = tempObj.Get()) t->gameObject().SetActive(false);

    const int n = static_cast<int>(lis.size());
    if (MaxNum < 1 && !ISTEL) engine::Log::Warning("Orn2DGrid on " + gameObject().Path() + ": MaxNum below 1, laid out in one column");
    const std::vector<engine::Vector3> at = ISTEL ? CircleLayout(n, r) : GridLayout(n, MaxNum, CellWidth + CellGap);
    // Replaces the local position that makeKey copied; the copied rotation and scale remain.
    for (int k = 0; k < n; ++k)
        if (NumItem* key = lis[k].Get()) key->transform().SetLocalPosition(at[k]);
}

NumItem* Orn2DGrid::makeKey() {
    engine::GameObject* go = engine::Instantiate(tempPrefab, &transform());
    if (!go) return nullptr;
    if (NumItem* t = tempObj.Get()) {
        const engine::Transform& from = t->transform();
        go->transform().SetLocalPosition(from.localPosition());
        go->transform().SetLocalRotation(from.localRotation());
        go->transform().SetLocalScale(from.localScale());
    }
    NumItem* key = go->GetComponent<NumItem>();
    if (!key) {
        engine::Log::Warning("Orn2DGrid on " + gameObject().Path() + ": the key template has no NumItem");
        // Without a NumItem the clone cannot be numbered or placed, so it is removed, and the null
        // result ends the loop in Start.
        engine::Destroy(go);
    }
    return key;
}

}  // namespace lockwyn
