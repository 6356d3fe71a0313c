#pragma once
// A keypad laid out before its first frame: Num digit keys (1 to 9, then 0 for the last one)
// cloned from the key template, then the extra keys of ARRYBtn, placed on a circle (ISTEL) or
// in a grid centred on this object. The scene's own key (tempObj) gives the clones their local
// placement and is hidden afterwards.
//
// The engine instantiates templates, not live scene objects, so the clones are made from
// tempPrefab: the template the scene's key was placed from.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/ObjectTemplate.h"
#include "game/gameplay/levels/NumItem.h"

namespace lockwyn {

class Orn2DGrid : public engine::Behaviour {
public:
    const char* TypeName() const override { return "Orn2DGrid"; }
    static void describe(engine::TypeBuilder<Orn2DGrid>& b);

    int Num = 0;
    engine::WeakRef<NumItem> tempObj;
    std::shared_ptr<const engine::ObjectTemplate> tempPrefab;
    std::vector<engine::WeakRef<NumItem>> lis;  // every key in layout order
    bool ISTEL = false;
    float r = 0;
    float CellWidth = 0;
    float CellGap = 0;
    int MaxNum = 1;
    std::vector<engine::WeakRef<NumItem>> ARRYBtn;

    // Local positions of n keys: on a circle of radius r, 360 / n whole degrees apart from the
    // positive x axis counter-clockwise; or in rows of m (at least 1) with pitch s, filled left to
    // right from the top row, centred on the origin.
    static std::vector<engine::Vector3> CircleLayout(int n, float r);
    static std::vector<engine::Vector3> GridLayout(int n, int m, float s);

protected:
    void Start() override;

private:
    NumItem* makeKey();
};

}  // namespace lockwyn
