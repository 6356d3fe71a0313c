// The parts of JVUtility that work on scenes, renderers, textures and input.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "framework/core/JVUtility.h"

namespace Jova {

// Orders renderers by sorting layer, then by order within the layer, then by z, moving on only
// while the earlier values tie. The result is -1, 0 or 1: with equal layers and orders 2 and 5 it
// is -1, and z is never read. The lambda compares with < because subtracting two large integers
// could overflow.
int JVUtility::RenederSorting(const engine::Renderer2D& a, const engine::Renderer2D& b) {
    auto compare = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (int c = compare(a.sortingLayerID(), b.sortingLayerID())) return c;
    if (int c = compare(a.sortingOrder(), b.sortingOrder())) return c;
    return compare(a.transform().position().z, b.transform().position().z);
}

bool JVUtility::SaveJPG(const std::string& path, const engine::Texture& texture) {
    if (!texture.surface()) {
        engine::Log::Error("JVUtility.SaveJPG: " + path + ": the texture has no pixels");
        return false;
    }
    // Written beside the target first, so a failed write never leaves half a picture behind.
    const engine::ImageLibrary* image = engine::ImageLibrary::Get();
    if (!image) {
        engine::Log::Error("JVUtility.SaveJPG: " + path + ": " + engine::ImageLibrary::Error());
        return false;
    }
    // The temporary name only adds a suffix, so it sits in the target's directory and the rename
    // needs no copy between file systems.
    const std::string temporary = path + ".writing";
    if (image->SaveJPG(texture.surface(), temporary.c_str(), 100) != 0) {
        engine::Log::Error("JVUtility.SaveJPG: " + path + ": " + SDL_GetError());
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code ec;
    // The error_code form reports a failed rename through ec instead of throwing, so the temporary
    // file can still be removed below.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        engine::Log::Error("JVUtility.SaveJPG: " + path + ": " + ec.message());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

engine::GameObject* JVUtility::GetTopObject(std::string_view name) {
    for (engine::GameObject* root : engine::World::Get().ActiveScene().GetRootGameObjects()) {
        if (root && !root->IsDestroyed() && root->name() == name) return root;
    }
    return nullptr;
}

void JVUtility::DestroyChildren(engine::Transform& transform) {
    // Walks from the last child to the first, so the remaining indexes stay valid even if a
    // destroyed child leaves the list at once.
    for (int i = transform.childCount() - 1; i >= 0; --i) engine::Destroy(&transform.GetChild(i)->gameObject());
}

void JVUtility::ResetLocalTransform(engine::Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(engine::Quaternion::identity());
    transform.SetLocalScale({1, 1, 1});
}

int JVUtility::InputDown() {
    if (engine::Input::touchCount() == 0) return -1;
    const engine::Touch& first = engine::Input::GetTouch(0);
    // Only the touch at index 0 counts, and only in the frame it begins; a held first finger or a
    // newly added second one gives -1.
    return first.phase == engine::TouchPhase::Began ? first.fingerId : -1;
}

bool JVUtility::IsPointerOverObject(int fingerId) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace Jova
