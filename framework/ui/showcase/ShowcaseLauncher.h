#pragma once
// Sets the UI showcase scene up: registers its panels with the UI manager (once per run; the
// widgets panel is built into the scene and linked by its id the first time it is opened),
// wires the scene's widgets to their labels and to the status line, and makes sure the drag
// manager runs. What each widget did is written to the status line, for players and scripts.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/pageview/JVPageView.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "framework/ui/widgets/JVButtonToggle.h"
#include "framework/ui/widgets/JVImageGray.h"

namespace Jova {

class ShowcaseLauncher : public engine::Behaviour {
public:
    static constexpr int PanelA = 901;
    static constexpr int PanelB = 902;
    static constexpr int PanelWidgets = 903;

    const char* TypeName() const override { return "ShowcaseLauncher"; }

    static void describe(engine::TypeBuilder<ShowcaseLauncher>& b);

protected:
    void Start() override;
    // The page view lays itself out at its first layout pass, after Start: its label follows.
    void Update() override { pageChanged(); }

private:
    void status(const std::string& text);
    void showPanel(int id);
    void openDialog();
    void openWidgets();
    void pageChanged();

    engine::WeakRef<JVButtonScale> m_OpenA;
    engine::WeakRef<JVButtonScale> m_OpenB;
    engine::WeakRef<JVButtonScale> m_DialogButton;
    engine::WeakRef<JVButtonScale> m_WidgetsButton;
    engine::WeakRef<engine::GameObject> m_WidgetsPanel;
    engine::WeakRef<JVButtonScale> m_GreyButton;
    engine::WeakRef<JVImageGray> m_GreyImage;
    engine::WeakRef<JVButtonToggle> m_Toggle;
    engine::WeakRef<engine::Text> m_ToggleLabel;
    engine::WeakRef<engine::Slider> m_Slider;
    engine::WeakRef<engine::Text> m_SliderLabel;
    engine::WeakRef<JVButtonScale> m_HoldButton;
    engine::WeakRef<engine::Text> m_HoldLabel;
    engine::WeakRef<JVPageView> m_PageView;
    engine::WeakRef<engine::Text> m_PageLabel;
    engine::WeakRef<engine::Text> m_Status;
    int m_HeldFrames = 0;
    std::string m_PageText;
};

}  // namespace Jova
