/*
 * Turns the pointer position into a world point and passes it to the pool, which decides whether a
 * mark is made.
 */
#include "game/gameplay/levels/LV25js.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/gameplay/levels/lv25hbPool.h"

namespace lockwyn {

void LV25js::describe(engine::TypeBuilder<LV25js>& b) {
    b.Name("LV25js");
    b.Base<LWItemDragTriggerBase>();
}

// The object entered only triggers the mark and does not place it, hence the unnamed parameter.
// Without a main camera or a living pool nothing is painted.
void LV25js::onTargetEnter(engine::GameObject&) {
    engine::Camera* camera = engine::Camera::main();
    lv25hbPool* pool = lv25hbPool::Init.GetAlive();
    if (!camera || !pool) return;
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    pool->InstanceBrush(world.x, world.y);
}

}  // namespace lockwyn
