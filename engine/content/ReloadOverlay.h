#pragma once
// The on-screen notice of live reload: a panel over the top part of the screen, above every
// other canvas, listing the files that failed to load and why. It lives in the persistent set
// ("LiveReloadOverlay", children "Panel/Title" and "Panel/Message"), so scene loads keep it,
// and it takes no taps: the game below stays playable.
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace engine {

class GameObject;

class ReloadOverlay {
public:
    // Shows (or updates) the notice; files are named relative to `assetsDir` when inside it.
    static void Show(const std::string& title, const std::vector<ContentError>& problems, const std::string& assetsDir);
    static void Hide();
    // The overlay's root object, or null before the first Show.
    static GameObject* Object();

    // A file as it is named: relative to `assetsDir` when inside it, else in full.
    static std::string ShownPath(const std::string& file, const std::string& assetsDir);
    // The lines shown for the problems (at most `maxLines`, then a count of the rest).
    static std::string MessageText(const std::vector<ContentError>& problems, const std::string& assetsDir,
                                   std::size_t maxLines = 8);
};

}  // namespace engine
