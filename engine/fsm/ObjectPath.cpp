/*
 * Finds scene objects by the paths that graphs use. ResolveObjectPath handles the forms relative
 * to the owner itself and passes scene paths to FromRoots, first for the owner's scene and then,
 * through ResolveScenePath, for the loaded ones. A path that leads nowhere gives null.
 */
#include "engine/fsm/ObjectPath.h"

#include "engine/object/World.h"

namespace engine::fsm {
namespace {

GameObject* FromRoots(const Scene& scene, std::string_view path) {
    auto slash = path.find('/');
    // Without a slash the position is npos, and substr then takes the whole path.
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // A miss below this root doesn't end the search. With two roots named "Room" of which the
        // second has "Door", "Room/Door" is still found.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* ResolveScenePath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    for (Scene* scene : World::Get().LoadedScenes())
        if (GameObject* hit = FromRoots(*scene, path)) return hit;
    return nullptr;
}

GameObject* ResolveObjectPath(const GameObject& owner, std::string_view path, const Transform* root) {
    GameObject* self = const_cast<GameObject*>(&owner);
    if (path.empty() || path == "owner" || path == ".") return self;
    if (path.starts_with("./")) {
        Transform* t = owner.transform().Find(path.substr(2));
        return t ? &t->gameObject() : nullptr;
    }
    if (path.starts_with("..")) {
        Transform* at = &owner.transform();
        // Each round climbs one parent and drops one "..": "../../a" goes up twice and leaves "a"
        // for Find. Climbing past the top gives null.
        while (path.starts_with("..")) {
            at = at->parent();
            if (!at) return nullptr;
            path.remove_prefix(2);
            if (path.starts_with("/")) path.remove_prefix(1);
            else if (!path.empty()) return nullptr;  // "..x" is not a step
        }
        if (path.empty()) return &at->gameObject();
        Transform* t = at->Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // With a root given, its answer is final; the scenes aren't searched after a miss.
    if (root) {
        Transform* t = root->Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    if (Scene* own = owner.scene())
        if (GameObject* hit = FromRoots(*own, path)) return hit;
    return ResolveScenePath(path);
}

}  // namespace engine::fsm
