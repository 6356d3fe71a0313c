/*
 * Builds the notice of a failed reload at the first Show and reuses it afterwards by replacing its
 * two texts. A weak reference finds it again: when that gives no live object, Show builds a new
 * one and Hide does nothing. Show and BuildOverlay share the object names, since the texts are
 * looked up by path.
 */
#include "engine/content/ReloadOverlay.h"

#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

WeakRef<GameObject>& OverlayRoot() {
    static auto& root = *new WeakRef<GameObject>();  // never freed (static teardown)
    return root;
}

RectTransform& RectOf(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// The text fills the area between the two anchors, inset by 16 units at the sides and 12 at top
// and bottom. Best fit may shrink it from `size` down to 10 when the lines don't fit.
Text& AddOverlayText(GameObject& parent, const char* name, int size, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& go = GameObject::Create(name, &parent.transform(), true);
    RectTransform& rect = RectOf(go);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin({16, 12});
    rect.SetOffsetMax({-16, -12});
    Text& text = go.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextRange(10, size);
    text.SetAlignment(TextAnchor::UpperLeft);
    text.SetColor(Color(1, 1, 1, 1));
    text.SetRaycastTarget(false);
    return text;
}

GameObject& BuildOverlay() {
    GameObject& go = GameObject::Create("LiveReloadOverlay", nullptr, true);
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    // Over the game's canvases and its dialogs.
    if (!canvas.SetSortingLayerName("Top")) canvas.SetSortingOrder(2147483647);
    else canvas.SetSortingOrder(32767);
    CanvasScaler& scaler = go.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({640, 1136});
    scaler.SetMatchWidthOrHeight(0.5f);
    canvas.UpdateRootPlacement();

    GameObject& panel = GameObject::Create("Panel", &go.transform(), true);
    RectTransform& rect = RectOf(panel);
    // Anchors are fractions of the parent with y going up, so the panel covers the top 34% of the
    // canvas.
    rect.SetAnchorMin({0, 0.66f});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({10, 0});
    rect.SetOffsetMax({-10, -10});
    Image& back = panel.AddComponent<Image>();
    back.SetColor(Color(0.28f, 0.04f, 0.04f, 0.9f));
    back.SetRaycastTarget(false);
    // The two areas overlap by 2% of the panel, about 7.5 units at the reference height, which is
    // less than the two 12 unit insets together, so the texts stay apart.
    AddOverlayText(panel, "Title", 26, {0, 0.84f}, {1, 1}).SetFontStyle(FontStyle::Bold);
    AddOverlayText(panel, "Message", 20, {0, 0}, {1, 0.86f});
    DontDestroyOnLoad(go);
    return go;
}

// Null when the child or its Text is gone; Show then skips that text.
Text* OverlayTextAt(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace

std::string ReloadOverlay::ShownPath(const std::string& file, const std::string& assetsDir) {
    if (file.empty() || assetsDir.empty()) return file;
    // Compares the paths as text, without touching the disk: "/g/assets/Scenes/a.json" under
    // "/g/assets" gives "Scenes/a.json", while "/g/b.json" gives "../b.json" and is shown in full.
    std::filesystem::path rel = std::filesystem::path(file).lexically_relative(assetsDir);
    if (rel.empty() || *rel.begin() == "..") return file;
    return rel.generic_string();
}

std::string ReloadOverlay::MessageText(const std::vector<ContentError>& problems, const std::string& assetsDir,
                                       std::size_t maxLines) {
    std::string out;
    for (std::size_t i = 0; i < problems.size() && i < maxLines; ++i) {
        // A copy, so that shortening the path leaves the caller's error with its full one.
        ContentError shown = problems[i];
        shown.file = ShownPath(shown.file, assetsDir);
        if (!out.empty()) out += '\n';
        out += shown.ToString();
    }
    // Eleven problems with the default of 8 give eight entries and "... and 3 more (see the log)".
    if (problems.size() > maxLines)
        out += "\n... and " + std::to_string(problems.size() - maxLines) + " more (see the log)";
    return out;
}

void ReloadOverlay::Show(const std::string& title, const std::vector<ContentError>& problems, const std::string& assetsDir) {
    GameObject* root = OverlayRoot().GetAlive();
    if (!root) {
        root = &BuildOverlay();
        OverlayRoot() = WeakRef<GameObject>(root);
    }
    if (Text* t = OverlayTextAt(*root, "Panel/Title")) t->SetText(title);
    if (Text* t = OverlayTextAt(*root, "Panel/Message")) t->SetText(MessageText(problems, assetsDir));
    root->SetActive(true);
}

void ReloadOverlay::Hide() {
    if (GameObject* root = OverlayRoot().GetAlive()) root->SetActive(false);
}

GameObject* ReloadOverlay::Object() { return OverlayRoot().GetAlive(); }

}  // namespace engine
