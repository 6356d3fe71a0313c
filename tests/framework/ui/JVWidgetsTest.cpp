/*
 * Tests the UI widgets one by one on small objects under the fixture's canvas: buttons, toggle,
 * grey image, flipping, safe area and animator control. Pointer handlers are called directly with
 * made-up events, so the tests play the part of the input module and decide the order of down, up
 * and click. Several tests also make sure that greying one graphic leaves the shared default
 * material alone. JVAnimatorCtrlTest adds an object with an animator and moves time forward by
 * hand.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/events/PointerEventData.h"
#include "engine/platform/Screen.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/JVAnimatorCtrl.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "framework/ui/widgets/JVButtonToggle.h"
#include "framework/ui/widgets/JVImageGray.h"
#include "framework/ui/widgets/JVLayoutSafeArea.h"
#include "framework/ui/widgets/JVUIFlippable.h"
#include "framework/ui/widgets/JVUIMaterial.h"

namespace ui_test {

using engine::PointerEventData;
using engine::Vector3;

class JVWidgetsTest : public UiFixture {
protected:
    // The last argument of Create gives the object a RectTransform, which the static_cast depends
    // on. The image provides the sprite, material and mesh the widgets act on.
    engine::GameObject& UiObject(const std::string& name, engine::Vector2 size = {100, 100}) {
        engine::GameObject& go = engine::GameObject::Create(name, &uiCanvas->transform(), true);
        static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta(size);
        go.AddComponent<engine::Image>();
        return go;
    }
    // The handlers are called without an event system, so the button is the one field that is
    // filled in.
    static PointerEventData Pointer(PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        PointerEventData e(nullptr);
        e.button = button;
        return e;
    }
    // Asks for the material used for rendering and not the assigned one, because JVImageGray may
    // apply the grey state only when the image is drawn.
    static bool Grey(engine::GameObject& go) {
        return JVUIMaterial::IsGrey(*go.GetComponent<engine::Image>()->materialForRendering());
    }
};

TEST_F(JVWidgetsTest, ScaleButtonGrowsOnlyForThePrimaryButtonAndClicksOnce) {
    engine::GameObject& go = UiObject("Btn");
    auto& btn = go.AddComponent<JVButtonScale>();
    int clicks = 0;
    btn.onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(go.GetComponent<engine::Image>()->material()->shaderName(), "JovaUI/Default");

    // Other mouse buttons must neither enlarge the button nor click it; the click is tried too
    // because it is a separate call that does its own check.
    for (auto other : {PointerEventData::InputButton::Right, PointerEventData::InputButton::Middle}) {
        PointerEventData e = Pointer(other);
        btn.OnPointerDown(e);
        EXPECT_EQ(go.transform().localScale(), (Vector3{1, 1, 1}));
        btn.OnPointerClick(e);
    }
    EXPECT_EQ(clicks, 0);

    PointerEventData e = Pointer();
    btn.OnPointerDown(e);
    // Width and height grow by a tenth while z stays at 1.
    EXPECT_EQ(go.transform().localScale(), (Vector3{1.1f, 1.1f, 1}));
    btn.OnPointerUp(e);
    EXPECT_EQ(go.transform().localScale(), (Vector3{1, 1, 1}));
    // The click comes after the release, as in a real tap, and it alone raises onClick; press and
    // release have left the count at 0.
    btn.OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
}

TEST_F(JVWidgetsTest, ANonInteractableScaleButtonIsGreyAndDeaf) {
    engine::GameObject& go = UiObject("Btn");
    auto& btn = go.AddComponent<JVButtonScale>();
    int clicks = 0;
    btn.onClick.AddListener([&] { ++clicks; });
    EXPECT_FALSE(Grey(go));

    // Switched off in the middle of a press: it does not stay enlarged.
    PointerEventData e = Pointer();
    btn.OnPointerDown(e);
    // No OnPointerUp follows this press, so switching off has to do the release itself: scale back
    // to 1 and isDown cleared.
    btn.SetInteractable(false);
    EXPECT_EQ(go.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(btn.isDown());
    EXPECT_TRUE(Grey(go));
    // Setting the same value again must not flip the grey state back.
    btn.SetInteractable(false);
    EXPECT_TRUE(Grey(go));

    btn.OnPointerDown(e);
    btn.OnPointerClick(e);
    EXPECT_EQ(go.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(clicks, 0);

    btn.SetInteractable(true);
    EXPECT_FALSE(Grey(go));
    // The button greys a material of its own. If it touched the default one, all graphics sharing
    // that material would change with it.
    EXPECT_FALSE(JVUIMaterial::IsGrey(*engine::Material::DefaultUI()));
}

TEST_F(JVWidgetsTest, ButtonAuthoredNotInteractableIsGreyWithoutGreyingTheSharedMaterial) {
    engine::GameObject* go = engine::InstantiateResource("UI/GreyButton");
    ASSERT_NE(go, nullptr);
    auto* btn = go->GetComponent<JVButtonScale>();
    // The value comes from the template and no setter has run, so the grey look has to be applied
    // while the button starts up.
    EXPECT_FALSE(btn->interactable());
    EXPECT_EQ(btn->image(), go->GetComponent<engine::Image>());
    EXPECT_NE(btn->image()->material(), engine::Material::DefaultUI());
    EXPECT_TRUE(Grey(*go));
    // Every other graphic still draws in colour.
    EXPECT_FALSE(JVUIMaterial::IsGrey(*UiObject("Other").GetComponent<engine::Image>()->materialForRendering()));
}

TEST_F(JVWidgetsTest, LongPressRaisesOncePerHeldFrameAndStopsAtRelease) {
    engine::GameObject& go = UiObject("Btn");
    auto& btn = go.AddComponent<JVButtonScale>();
    int repeats = 0;
    btn.onLongPress.AddListener([&] { ++repeats; });
    btn.SetIsLongPress(true);
    EndFrame();
    PointerEventData e = Pointer();
    btn.OnPointerDown(e);
    // Five held frames raise nothing, because the button was enabled before the flag was set.
    for (int i = 0; i < 5; ++i) EndFrame();
    EXPECT_EQ(repeats, 0);  // the flag takes effect at the next enable

    // The press is ended first so that the one after the new enable starts from a clean state.
    btn.OnPointerUp(e);
    btn.SetEnabled(false);
    btn.SetEnabled(true);
    btn.OnPointerDown(e);
    // Each held frame raises the event once, so five frames give exactly 5, and the three frames
    // after the release add nothing.
    for (int i = 0; i < 5; ++i) EndFrame();
    EXPECT_EQ(repeats, 5);
    btn.OnPointerUp(e);
    for (int i = 0; i < 3; ++i) EndFrame();
    EXPECT_EQ(repeats, 5);

    // Disabled while held: the repeat stops with it.
    btn.OnPointerDown(e);
    // Disabled in the same frame as the press, before a single repeat, so the count stays at 5
    // although no release was sent.
    btn.SetEnabled(false);
    for (int i = 0; i < 3; ++i) EndFrame();
    EXPECT_EQ(repeats, 5);
}

TEST_F(JVWidgetsTest, ToggleSwapsItsSpriteAndRaisesValueChangeBeforeClick) {
    engine::GameObject& go = UiObject("Sound");
    auto& image = *go.GetComponent<engine::Image>();
    auto on = std::make_shared<engine::Sprite>();
    auto off = std::make_shared<engine::Sprite>();
    // The image's own sprite serves as the "on" look; the toggle is given just the one for "off".
    image.SetSprite(on);
    auto& toggle = go.AddComponent<JVButtonToggle>();
    toggle.SetDisableSprite(off);
    std::vector<std::string> events;
    // The value passed is the disabled state, so true is written as "off". Both listeners write to
    // one list, which shows that the change is raised before the click.
    toggle.onValueChange.AddListener([&](bool v) { events.push_back(std::string("change:") + (v ? "off" : "on")); });
    toggle.onClick.AddListener([&](bool v) { events.push_back(std::string("click:") + (v ? "off" : "on")); });

    PointerEventData right = Pointer(PointerEventData::InputButton::Right);
    toggle.OnPointerClick(right);
    EXPECT_TRUE(events.empty());

    PointerEventData e = Pointer();
    toggle.OnPointerClick(e);
    EXPECT_TRUE(toggle.isDisable());
    EXPECT_EQ(image.activeSprite(), off);
    EXPECT_EQ(events, (std::vector<std::string>{"change:off", "click:off"}));

    events.clear();
    // The click already switched it off, so this changes nothing and raises nothing. The next call
    // is a real change and raises onValueChange, but not onClick, as no pointer was involved.
    toggle.SetIsDisable(true);
    EXPECT_TRUE(events.empty());
    toggle.SetIsDisable(false);
    EXPECT_EQ(image.activeSprite(), on);
    EXPECT_EQ(events, (std::vector<std::string>{"change:on"}));

    toggle.SetInteractable(false);
    // A click on a toggle that is not interactable leaves its state as it was.
    toggle.OnPointerClick(e);
    EXPECT_FALSE(toggle.isDisable());
}

TEST_F(JVWidgetsTest, ToggleAuthoredOffShowsItsOffSpriteFromTheStart) {
    engine::GameObject* go = engine::InstantiateResource("UI/OffToggle");
    ASSERT_NE(go, nullptr);
    auto* toggle = go->GetComponent<JVButtonToggle>();
    ASSERT_NE(toggle->disableSprite(), nullptr);
    EXPECT_TRUE(toggle->isDisable());
    // Compares the two sprites by identity. No click or setter has run, so the swap must happen
    // when the template is built.
    EXPECT_EQ(go->GetComponent<engine::Image>()->activeSprite(), toggle->disableSprite());
}

TEST_F(JVWidgetsTest, ImageGrayGreysItsOwnMaterialOnly) {
    engine::GameObject& go = UiObject("Icon");
    auto& gray = go.AddComponent<JVImageGray>();
    // Adding the component already gives the image a material of its own, still in colour, so that
    // greying it later cannot reach the shared one.
    ASSERT_NE(gray.material(), nullptr);
    EXPECT_EQ(gray.material()->shaderName(), "JovaUI/Default");
    EXPECT_FALSE(Grey(go));

    gray.SetIsGray(true);
    EXPECT_TRUE(Grey(go));
    EXPECT_FALSE(JVUIMaterial::IsGrey(*engine::Material::DefaultUI()));

    // A material given to the image later takes the grey state as it is drawn.
    auto replaced = JVUIMaterial::Create();
    go.GetComponent<engine::Image>()->SetMaterial(replaced);
    EXPECT_TRUE(Grey(go));
    // The component follows the image to the new material and no longer refers to the one it made.
    EXPECT_EQ(gray.material(), replaced);

    gray.SetIsGray(false);
    EXPECT_FALSE(Grey(go));
}

TEST_F(JVWidgetsTest, FlippableMirrorsAboutTheRectCentre) {
    struct Case {
        bool horizontal, vertical;
        engine::Vector2 pivot;
        // corner (0, 0) of the rect maps to
        engine::Vector2 mappedMin;
    };
    // A 100 x 50 rect: with the pivot in the centre it spans (-50, -25)..(50, 25).
    for (const Case& c : {Case{true, false, {0.5f, 0.5f}, {50, -25}}, Case{false, true, {0.5f, 0.5f}, {-50, 25}},
                          Case{true, true, {0.5f, 0.5f}, {50, 25}}, Case{true, false, {0, 0}, {100, 0}}}) {
        engine::GameObject& go = UiObject("Arrow", {100, 50});
        static_cast<engine::RectTransform&>(go.transform()).SetPivot(c.pivot);
        auto& image = *go.GetComponent<engine::Image>();
        // A flip maps x to xMin + xMax - x, and y likewise. In the first case the corner x of -50
        // becomes -50 + 50 + 50 = 50 and y stays -25. With the pivot at (0, 0) the rect spans 0 to
        // 100, so x goes from 0 to 100: the mirror axis is the rect's centre and not the pivot.
        const engine::Rect r = static_cast<engine::RectTransform&>(go.transform()).rect();
        auto& flip = go.AddComponent<JVUIFlippable>();
        flip.SetHorizontal(c.horizontal);
        flip.SetVertical(c.vertical);
        // Read after both flags are set, so the mesh has to reflect them. Six indices are the two
        // triangles of a plain quad.
        const engine::VertexHelper& mesh = image.mesh();
        ASSERT_EQ(mesh.currentIndexCount(), 6);
        // Guards against a loop that matches no vertex and so would check no corner at all.
        bool found = false;
        for (const engine::UIVertex& v : mesh.vertices()) {
            // The vertex whose uv is the sprite's bottom-left sits where the flip sent (xMin, yMin).
            if (v.uv0.x == 0 && v.uv0.y == 1) {
                EXPECT_FLOAT_EQ(v.position.x, c.mappedMin.x);
                EXPECT_FLOAT_EQ(v.position.y, c.mappedMin.y);
                found = true;
            }
            // Mirroring must keep the mesh inside the rect; the 0.01 allows for float rounding.
            EXPECT_GE(v.position.x, r.x - 0.01f);
            EXPECT_LE(v.position.x, r.x + r.width + 0.01f);
        }
        EXPECT_TRUE(found);
        engine::Destroy(&go);
        EndFrame();
    }
}

TEST_F(JVWidgetsTest, SafeAreaShrinksTheRectByTheUnsafeMarginsAndKeepsItsPosition) {
    engine::Screen::SetSize(1080, 2340);
    // Leaves 2340 - 2250 = 90 pixels unsafe. At the scale 0.5926 passed to Fit, which is 640 /
    // 1080, that is 90 x 0.5926 = 53.33 units to take off the height. The width has no unsafe
    // margin and stays 640.
    engine::Screen::SetSafeArea({0, 0, 1080, 2250});
    engine::GameObject& parent = engine::GameObject::Create("Root", nullptr, true);
    static_cast<engine::RectTransform&>(parent.transform()).SetSizeDelta({640, 1386.7f});
    engine::GameObject& go = engine::GameObject::Create("Safe", &parent.transform(), true);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    // Anchors at the parent's corners with a zero size delta make the rect as large as the parent,
    // so the height starts at 1386.7.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    const Vector3 before = rect.localPosition();

    JVLayoutSafeArea::Fit(rect, 0.5926f);
    EXPECT_NEAR(rect.rect().height, 1386.7f - 53.33f, 0.05f);
    EXPECT_NEAR(rect.rect().width, 640, 0.01f);
    EXPECT_EQ(rect.localPosition(), before);
    // The screen is process-wide, so size and safe area are put back for later tests. A failed
    // EXPECT does not leave the test, so these lines are still reached.
    engine::Screen::SetSize(640, 1136);
    engine::Screen::ClearSafeArea();
}

class JVAnimatorCtrlTest : public UiFixture {
protected:
    // The control is added last, when the animator it drives is on the object with its controller
    // set.
    void SetUp() override {
        UiFixture::SetUp();
        object = &engine::GameObject::Create("Panel");
        animator = &object->AddComponent<engine::Animator>();
        animator->SetController(engine::Resources::Load<engine::AnimatorController>("Anim/panel"));
        ctrl = &object->AddComponent<JVAnimatorCtrl>();
    }
    // Moves just the animators, in steps of 0.05 s. The loop sums floats, so rounding can add a
    // step; tests should not depend on a clip ending exactly at the given time.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::Animator::UpdateAll(0.05f, 0.05f);
    }
    float ScaleX() const { return object->transform().localScale().x; }

    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    JVAnimatorCtrl* ctrl = nullptr;
};

TEST_F(JVAnimatorCtrlTest, StopBeginAndStopEndFreezeOnTheFirstAndLastFrame) {
    // The "open" clip scales the panel from 0 to 1, so ScaleX tells which end is showing. Both
    // calls apply their frame at once, without an update, and leave the animator disabled.
    ctrl->StopEnd("open");
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(animator->enabled());
    ctrl->StopBegain("open");
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    EXPECT_FALSE(animator->enabled());
    // Half a second passes and the scale stays 0, because a disabled animator is not advanced.
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

TEST_F(JVAnimatorCtrlTest, CompletionOfAStateAndOfALoopReachTheirCallbacks) {
    std::vector<std::string> heard;
    auto complete = [&](const std::string& clip) { heard.push_back("complete:" + clip); };
    auto loop = [&](const std::string& clip) { heard.push_back("loop:" + clip); };
    auto event = [&](const std::string& clip, const std::string& name) { heard.push_back(clip + ":" + name); };
    // The functors are built from the addresses of the local lambdas, which therefore have to live
    // as long as the control may call them.
    ctrl->onComplete += JVDelegate<void(const std::string&)>::Functor(&complete);
    ctrl->onLoopComplete += JVDelegate<void(const std::string&)>::Functor(&loop);
    ctrl->onEvent += JVDelegate<void(const std::string&, const std::string&)>::Functor(&event);

    // Played before its first frame: the start does not switch it off again.
    ctrl->Play("open");
    EndFrame();
    EXPECT_TRUE(animator->enabled());
    // Long enough for "open" to end. It completes once, and the control then switches the animator
    // off.
    Run(0.4f);
    EXPECT_EQ(heard, (std::vector<std::string>{"complete:open"}));
    EXPECT_FALSE(animator->enabled());

    heard.clear();
    ctrl->Play("pulse");
    // One second covers two rounds of "pulse". Each round raises its beat event and then the loop
    // callback; a looping clip does not complete, so the animator stays on.
    Run(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"pulse:beat", "loop:pulse", "pulse:beat", "loop:pulse"}));
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(ctrl->clipName(), "pulse");
}

TEST_F(JVAnimatorCtrlTest, WithoutAutoPlayTheAnimatorStartsSwitchedOff) {
    // The first frame runs the control's start, which switches the animator off since nothing was
    // played before it. After that, Resume and Pasue turn it on and off directly.
    EndFrame();
    EXPECT_FALSE(animator->enabled());
    ctrl->Resume();
    EXPECT_TRUE(animator->enabled());
    ctrl->Pasue();
    EXPECT_FALSE(animator->enabled());
}

}  // namespace ui_test
