#pragma once
// How graphs name scene objects. Paths are resolved when first used, from the FSM's object:
//   "owner" or "."    the FSM's own object
//   "./a/b"           below the FSM's object
//   "../a"            from the FSM's parent ("../.." goes up two)
//   "a/b/c"           from the root of the FSM's scene (inactive objects included), then the
//                     other loaded scenes
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}

namespace engine::fsm {

// With `root`, scene paths ("a/b") start from root's children instead (tools that build a
// scene under a holder object).
GameObject* ResolveObjectPath(const GameObject& owner, std::string_view path, const Transform* root = nullptr);
// From the roots of the loaded scenes only (no owner to start from).
GameObject* ResolveScenePath(std::string_view path);

}  // namespace engine::fsm
