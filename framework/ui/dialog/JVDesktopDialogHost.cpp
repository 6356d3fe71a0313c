/*
 * Shows dialogs as panels built from a template on a canvas of their own. The public Show calls
 * differ only in the button labels they pass to show(), which obtains the canvas, builds the panel
 * and returns its new id. Panels are tracked by weak reference in the order they opened, so later
 * calls can find one by id or pick the newest still waiting. The script command uses that to
 * answer the top dialog.
 */
#include "framework/ui/dialog/JVDesktopDialogHost.h"

#include <algorithm>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/JVDirector.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "framework/ui/dialog/JVDialogPanel.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"

namespace Jova {
namespace {

// Over the UI canvas and everything else.
const char* const kTopSortingLayer = "Top";
constexpr int kTopOrder = 32767;

}  // namespace

JVDesktopDialogHost::JVDesktopDialogHost(engine::GameObject& owner) : m_Owner(&owner) {}

engine::Transform* JVDesktopDialogHost::canvas() {
    // The canvas is made on first use and again if it was destroyed in between. Null comes back
    // only when the owner object is gone.
    if (engine::GameObject* c = m_Canvas.GetAlive()) return &c->transform();
    engine::GameObject* owner = m_Owner.GetAlive();
    if (!owner) return nullptr;
    engine::GameObject& go = engine::GameObject::Create("JVDialogCanvas", &owner->transform(), true);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // SetSortingLayerName answers false when the layer cannot be used. The canvas then stays in
    // its current layer and takes the largest 32-bit order instead, to come out on top there.
    if (!canvas.SetSortingLayerName(kTopSortingLayer)) canvas.SetSortingOrder(2147483647);
    else canvas.SetSortingOrder(kTopOrder);
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // These values stand when there is no director. With a director but no engine config, the
    // resolution stays 640 by 1136 and only the match value is replaced.
    engine::Vector2 reference{640, 1136};
    float match = 1;
    if (JVDirector* director = JVDirector::SP()) {
        if (const JVEngineConfig* config = director->EngineConfig()) reference = config->ReferenceResolution();
        match = director->MatchWidthOrHeight();
    }
    scaler.SetReferenceResolution(reference);
    scaler.SetMatchWidthOrHeight(match);
    go.AddComponent<engine::GraphicRaycaster>();
    canvas.UpdateRootPlacement();
    m_Canvas = engine::WeakRef<engine::GameObject>(&go);
    return &go.transform();
}

int JVDesktopDialogHost::ShowDialog(const std::string& title, const std::string& msg) {
    // The platform's one-button alert has an OK button of its own.
    return show(title, msg, DefaultOkLabel, "");
}

int JVDesktopDialogHost::ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close) {
    return show(title, msg, "", close);
}

int JVDesktopDialogHost::ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                      const std::string& close) {
    return show(title, msg, ok, close);
}

int JVDesktopDialogHost::show(const std::string& title, const std::string& msg, const std::string& ok,
                              const std::string& close) {
    engine::Transform* parent = canvas();
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>(PanelTemplate);
    // Both are needed before anything is built, so a failure here leaves no half-made panel
    // behind.
    if (!parent || !tpl) {
        engine::Log::Error(std::string("dialog \"") + title + "\": the dialog panel template \"" + PanelTemplate +
                           "\" is missing");
        return -1;
    }
    engine::GameObject* go = engine::Instantiate(tpl, parent);
    JVDialogPanel* panel = go ? go->GetComponent<JVDialogPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error(std::string("dialog \"") + title + "\": the template \"" + PanelTemplate +
                           "\" has no JVDialogPanel on its root");
        // go is null when the template could not be built. Otherwise it is an object without a
        // panel, which nothing could ever answer or close, so it is removed from the canvas.
        if (go) engine::Destroy(go);
        return -1;
    }
    // The id is taken only once a panel exists, so a failed call returns -1 without using one up.
    // The panel receives the same id that the caller gets, which is how its answer is matched to
    // the dialog.
    const int id = m_NextId++;
    panel->Setup(id, title, msg, ok, close);
    // The newest panel goes last among its siblings and last in m_Panels. TopDialog relies on the
    // two orders agreeing.
    go->transform().SetAsLastSibling();
    // This drops destroyed panels only. One that is answered but still alive stays listed, so
    // TopDialog and OpenPanels test answered() as well.
    std::erase_if(m_Panels, [](const engine::WeakRef<JVDialogPanel>& p) { return !p.GetAlive(); });
    m_Panels.emplace_back(panel);
    return id;
}

void JVDesktopDialogHost::DissmissDialog(int id) {
    // An id whose panel is gone, or that was never given out, does nothing. The loop runs over
    // m_Panels itself, so Dismiss must not open another dialog from inside it: adding a panel
    // would invalidate the iteration.
    for (auto& ref : m_Panels)
        if (JVDialogPanel* p = ref.GetAlive(); p && p->dialogId() == id) p->Dismiss();
}

JVDialogPanel* JVDesktopDialogHost::TopDialog() const {
    // Searches from the newest back. With panels 1, 2 and 3 open and 3 already answered, the
    // result is 2.
    for (auto it = m_Panels.rbegin(); it != m_Panels.rend(); ++it)
        if (JVDialogPanel* p = it->GetAlive(); p && !p->answered()) return p;
    return nullptr;
}

int JVDesktopDialogHost::OpenPanels() const {
    return static_cast<int>(std::count_if(m_Panels.begin(), m_Panels.end(), [](const engine::WeakRef<JVDialogPanel>& p) {
        // The liveness test comes first, because answered() may only be asked of a panel that
        // still exists. Of three entries, one destroyed and one answered, the count is 1.
        return p.GetAlive() && !p->answered();
    }));
}

void RegisterDialogScriptCommand() {
    engine::ScriptRunner::AddCommand("dialog", [](engine::ScriptRunner&, const engine::ScriptLine& line) -> std::string {
        // args[0] is the command word itself, so "dialog ok" has two entries. Each refusal returns
        // a text saying why, and success returns an empty string.
        if (line.args.size() != 2 || (line.args[1] != "ok" && line.args[1] != "cancel"))
            return "usage: dialog ok|cancel";
        // Exists() is asked first so that SP() is called only when there is a manager. With a host
        // of another type the cast gives null, and the command reports that no dialog is open.
        auto* host = JVDialogManager::Exists() ? dynamic_cast<JVDesktopDialogHost*>(JVDialogManager::SP().host()) : nullptr;
        JVDialogPanel* top = host ? host->TopDialog() : nullptr;
        if (!top) return "no dialog is open";
        const bool ok = line.args[1] == "ok";
        // Checked before Answer, so a refused ok leaves the dialog open and a following "dialog
        // cancel" can still close it.
        if (ok && !top->hasOk()) return "the open dialog has no OK button";
        // Cancel is always possible: it is the back key's answer too.
        top->Answer(ok);
        return {};
    });
}

}  // namespace Jova
