/*
 * Start registers the panel controllers and starts the drag manager, then attaches a listener to
 * each widget that is present. Listeners reach the launcher through a weak reference and write
 * their result to a label, the status line or both. Panels are opened by a UIShow event on the
 * event bus, except for the first opening of the widgets panel, which switches its scene object
 * on. The page label is also refreshed from Update, because the page view's own layout raises no
 * event.
 */
#include "framework/ui/showcase/ShowcaseLauncher.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/JVUIMananger.h"
#include "framework/ui/JVUIVo.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "framework/ui/drag/DragManager.h"
#include "framework/ui/showcase/ShowcasePanelCtrl.h"

namespace Jova {

void ShowcaseLauncher::Start() {
    JVUIMananger& ui = JVUIMananger::SP();
    // Controllers live for the whole run: a second visit of the scene finds them registered.
    if (!ui.GetUICtrl(PanelA))
        ui.RegisterUICtrl(PanelA, std::make_unique<ShowcasePanelCtrl>(JVUIVo::Create(PanelA, "Showcase/PanelA", 10, false), PanelB));
    // The 0 means that this panel opens no other one on top.
    if (!ui.GetUICtrl(PanelB))
        ui.RegisterUICtrl(PanelB, std::make_unique<ShowcasePanelCtrl>(JVUIVo::Create(PanelB, "Showcase/PanelB", 20, false), 0));
    if (!ui.GetUICtrl(PanelWidgets))
        ui.RegisterUICtrl(PanelWidgets,
                          std::make_unique<ShowcasePanelCtrl>(JVUIVo::Create(PanelWidgets, "", 30, true), 0));
    // The drag manager is shared and may already be running from an earlier visit, so it is
    // initialised only once.
    if (!DragManager::SP().IsInitialized()) DragManager::SP().Init();

    engine::WeakRef<ShowcaseLauncher> self(this);
    // Wraps a function taking the launcher plus the event's arguments into a listener taking only
    // the arguments: the slider's value v arrives as fn(*l, v). The weak reference is captured by
    // value, so a listener called after the launcher is gone does nothing.
    auto on = [self](auto fn) {
        return [self, fn](auto... args) {
            if (ShowcaseLauncher* l = self.GetAlive()) fn(*l, args...);
        };
    };
    // A widget that is not assigned is skipped, here and below, and the rest still works.
    if (JVButtonScale* b = m_OpenA.GetAlive()) b->onClick.AddListener(on([](ShowcaseLauncher& l) { l.showPanel(PanelA); }));
    if (JVButtonScale* b = m_OpenB.GetAlive()) b->onClick.AddListener(on([](ShowcaseLauncher& l) { l.showPanel(PanelB); }));
    if (JVButtonScale* b = m_DialogButton.GetAlive()) b->onClick.AddListener(on([](ShowcaseLauncher& l) { l.openDialog(); }));
    if (JVButtonScale* b = m_WidgetsButton.GetAlive()) b->onClick.AddListener(on([](ShowcaseLauncher& l) { l.openWidgets(); }));
    if (JVButtonScale* b = m_GreyButton.GetAlive()) {
        b->onClick.AddListener(on([](ShowcaseLauncher& l) {
            // Looked up at each click rather than captured, so the image may disappear while the
            // button stays.
            JVImageGray* gem = l.m_GreyImage.GetAlive();
            if (!gem) return;
            gem->SetIsGray(!gem->IsGray());
            l.status(gem->IsGray() ? "Gem grey" : "Gem in colour");
        }));
    }
    if (JVButtonToggle* t = m_Toggle.GetAlive()) {
        // The toggle's value means off: true shows "Sound: off".
        t->onValueChange.AddListener(on([](ShowcaseLauncher& l, bool off) {
            if (engine::Text* label = l.m_ToggleLabel.GetAlive()) label->SetText(off ? "Sound: off" : "Sound: on");
            l.status(off ? "Toggle off" : "Toggle on");
        }));
    }
    if (engine::Slider* s = m_Slider.GetAlive()) {
        s->onValueChanged().AddListener(on([](ShowcaseLauncher& l, float v) {
            // Rounded, not cut off: 0.456 shows 46%, where a plain cast would show 45%.
            const int percent = static_cast<int>(std::lround(v * 100));
            if (engine::Text* label = l.m_SliderLabel.GetAlive()) label->SetText("Volume " + std::to_string(percent) + "%");
        }));
    }
    if (JVButtonScale* b = m_HoldButton.GetAlive()) {
        b->onLongPress.AddListener(on([](ShowcaseLauncher& l) {
            // The count runs on across separate holds, as nothing resets it: 30 calls and then 10
            // more read "Held 40 frames".
            ++l.m_HeldFrames;
            if (engine::Text* label = l.m_HoldLabel.GetAlive())
                label->SetText("Held " + std::to_string(l.m_HeldFrames) + " frames");
        }));
    }
    if (JVPageView* v = m_PageView.GetAlive()) v->onPageChange.AddListener(on([](ShowcaseLauncher& l) { l.pageChanged(); }));
    // Before the page view has laid itself out, both of its indices are 0 and the label reads
    // "Page 1 of 1".
    pageChanged();
    status("Ready");
}

void ShowcaseLauncher::status(const std::string& text) {
    if (engine::Text* t = m_Status.GetAlive()) t->SetText(text);
}

void ShowcaseLauncher::showPanel(int id) {
    // The bus can be null, so it is fetched anew for each request and a missing one is logged.
    JVEventManager* bus = JVEventManager::SP();
    if (!bus) {
        engine::Log::Error("UI showcase: there is no event bus (the director has not started)");
        return;
    }
    bus->ExecuteEvent(JVUIEvent::UIShow, {id});
}

void ShowcaseLauncher::openDialog() {
    engine::WeakRef<ShowcaseLauncher> self(this);
    // The answer may come after the launcher is gone, so the callback holds a weak reference too.
    JVDialogManager::SP().ShowDialogOK("Showcase", "Keep the new settings?", "Keep", "Discard", [self](bool ok) {
        if (ShowcaseLauncher* l = self.GetAlive()) l->status(ok ? "Dialog: Keep" : "Dialog: Discard");
    });
    status("Dialog open");
}

// The panel's JVUILink hands it to its controller when it first wakes, which must come after
// the controller is registered here: so it starts switched off and its first opening wakes it.
void ShowcaseLauncher::openWidgets() {
    engine::GameObject* panel = m_WidgetsPanel.GetAlive();
    auto* ctrl = JVUIMananger::SP().GetUICtrl<ShowcasePanelCtrl>(PanelWidgets);
    // Only a controller that has no view yet takes the first branch. Once loaded, or if the panel
    // or controller is missing, the request goes through the event bus like that of the other
    // panels.
    if (panel && ctrl && !ctrl->IsUILoaded()) panel->SetActive(true);
    else showPanel(PanelWidgets);
    status("Widgets open");
}

void ShowcaseLauncher::pageChanged() {
    JVPageView* v = m_PageView.GetAlive();
    engine::Text* label = m_PageLabel.GetAlive();
    if (!v || !label) return;
    // currentPage counts from 0 and totalPage is the last index, so both need one added: 0 and 2
    // read "Page 1 of 3".
    std::string text = "Page " + std::to_string(v->currentPage() + 1) + " of " + std::to_string(v->totalPage() + 1);
    // Runs every frame, so the last text is remembered and the label is touched only when it
    // changes. The copy is stored before the text is moved into the label.
    if (text == m_PageText) return;
    m_PageText = text;
    label->SetText(std::move(text));
}

// Only the links to scene objects are described; the held count and the remembered page text are
// run-time state.
void ShowcaseLauncher::describe(engine::TypeBuilder<ShowcaseLauncher>& b) {
    b.Name("ShowcaseLauncher");
    b.Field("m_OpenA", &ShowcaseLauncher::m_OpenA).Field("m_OpenB", &ShowcaseLauncher::m_OpenB);
    b.Field("m_DialogButton", &ShowcaseLauncher::m_DialogButton);
    b.Field("m_WidgetsButton", &ShowcaseLauncher::m_WidgetsButton).Field("m_WidgetsPanel", &ShowcaseLauncher::m_WidgetsPanel);
    b.Field("m_GreyButton", &ShowcaseLauncher::m_GreyButton).Field("m_GreyImage", &ShowcaseLauncher::m_GreyImage);
    b.Field("m_Toggle", &ShowcaseLauncher::m_Toggle).Field("m_ToggleLabel", &ShowcaseLauncher::m_ToggleLabel);
    b.Field("m_Slider", &ShowcaseLauncher::m_Slider).Field("m_SliderLabel", &ShowcaseLauncher::m_SliderLabel);
    b.Field("m_HoldButton", &ShowcaseLauncher::m_HoldButton).Field("m_HoldLabel", &ShowcaseLauncher::m_HoldLabel);
    b.Field("m_PageView", &ShowcaseLauncher::m_PageView).Field("m_PageLabel", &ShowcaseLauncher::m_PageLabel);
    b.Field("m_Status", &ShowcaseLauncher::m_Status);
}

}  // namespace Jova
