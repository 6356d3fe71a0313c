/*
 * Plays the clips of a small door controller on a built hierarchy and checks poses, events, timing
 * and error reports. The fixture points the resources at the animation test data, Door() assembles
 * the objects with an EventProbe, and Frames() moves the animators on in steps of 0.1 s. The probe
 * both records what the animator sends and switches it off at the end of a one-shot clip, so
 * several expectations depend on that reaction. Expected values follow from the "open" clip
 * lasting 1 s and "blink" lasting 0.5 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Stands in for the framework's animator wrapper: records the events, and on the end-of-clip
// event stops a non-looping animator, as the game's panels do.
class EventProbe : public Component {
public:
    // Events in order of arrival; the tests compare the whole list, so a repeated or misplaced
    // event fails them.
    std::vector<std::string> heard;
    bool OnMessage(std::string_view message, const std::string& argument) override {
        if (message == "onJVEvent") {
            heard.push_back("event:" + argument);
            return true;
        }
        if (message == "onJVAnimateComplete") {
            // Used without a null check, so the probe must sit on the same object as the animator.
            auto* animator = gameObject().GetComponent<Animator>();
            bool loop = animator->GetCurrentAnimatorStateInfo(0).loop;
            heard.push_back(loop ? "loop-complete" : "complete");
            // Switching off inside the handler leaves the last pose in place and keeps later
            // frames from sending the event again.
            if (!loop) animator->SetEnabled(false);
            return true;
        }
        return false;
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // The old root is kept for TearDown. Cached resources are dropped after the switch, so a path
    // loaded under the earlier root can't answer for this one.
    void SetUp() override {
        m_OldRoot = Resources::Root();
        Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/anim");
        Resources::UnloadAll();
        RegisterAnimationTypes();
    }
    void TearDown() override {
        // The objects go first, while the resources they use are still loaded; the root is put
        // back last.
        World::Get().Clear();
        Resources::UnloadAll();
        Resources::SetRoot(m_OldRoot);
    }
    // The door with its lid and knob, its controller, and an event probe.
    Animator& Door() {
        // The names matter: the clips address children by path from the animator's object, as
        // "Lid" and "Lid/Knob". Renaming or re-parenting one would leave its curves without a
        // target.
        GameObject& door = GameObject::Create("Door");
        door.AddComponent<SpriteRenderer>();
        GameObject& lid = GameObject::Create("Lid", &door.transform());
        lid.AddComponent<SpriteRenderer>();
        GameObject::Create("Knob", &lid.transform());
        probe = &door.AddComponent<EventProbe>();
        auto& animator = door.AddComponent<Animator>();
        // The controller comes last, when the children, renderers and probe are in place; its
        // default state is current from here, before any frame.
        animator.SetController(Resources::Load<AnimatorController>("Anim/door"));
        return animator;
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Animator::UpdateAll(dt, dt);
    }
    static Transform& Lid(Animator& a) { return *a.transform().Find("Lid"); }

    // Owned by the door object; null until Door() is called.
    EventProbe* probe = nullptr;
    std::string m_OldRoot;
};

TEST_F(AnimatorTest, ClipKeysEveryPropertyAndEventsComeAtTheirTimes) {
    Animator& a = Door();
    ASSERT_TRUE(a.runtimeAnimatorController());
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("closed")) << "the default state is current at once";
    a.Play("open", 0, 0);
    // The curves run linearly over 1 s, so 0.3 s gives 30% of the way: x goes from 0 to 2 (0.6), y
    // from 0 to 4 (1.2), and alpha from 1 to 0 (0.7).
    Frames(3);  // 0.3 s
    Transform& lid = Lid(a);
    EXPECT_NEAR(lid.localPosition().x, 0.6f, 1e-4f);
    EXPECT_NEAR(lid.localPosition().y, 1.2f, 1e-4f);
    EXPECT_NEAR(lid.localScale().y, 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(lid.localScale().z, 1) << "[x, y] keys leave z alone";
    EXPECT_NEAR(lid.localEulerAngles().z, 27, 1e-2f);
    EXPECT_NEAR(lid.gameObject().GetComponent<SpriteRenderer>()->color().a, 0.7f, 1e-4f);
    EXPECT_EQ(a.gameObject().GetComponent<SpriteRenderer>()->sprite()->name, "door_closed");
    EXPECT_TRUE(probe->heard.empty());

    Frames(3);  // 0.6 s: past the sprite swap and the creak
    EXPECT_EQ(a.gameObject().GetComponent<SpriteRenderer>()->sprite()->name, "door_open");
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"event:creak"}));
    EXPECT_TRUE(lid.Find("Knob")->gameObject().activeSelf());
    // Now at 0.8 s. The knob was still active at 0.6 s, so its switch-off key lies between the two
    // checks.
    Frames(2);
    EXPECT_FALSE(lid.Find("Knob")->gameObject().activeSelf()) << "active keys switch children off";
}

// The end-of-clip event: once for a clip played once (whose handler stops the animator on the
// last frame), once per pass for a loop.
TEST_F(AnimatorTest, EventAtTheClipsEnd) {
    Animator& a = Door();
    a.Play("open", 0, 0);
    // The probe switches the animator off when the clip ends, around the tenth frame, so the
    // frames left over change nothing and "complete" is heard once.
    Frames(12);  // 1.2 s: the clip ended at 1.0
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"event:creak", "complete"}));
    EXPECT_FALSE(a.enabled());
    Transform& lid = Lid(a);
    EXPECT_NEAR(lid.localPosition().x, 2, 1e-4f) << "frozen on the last frame";
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_FALSE(info.loop);
    EXPECT_GE(info.normalizedTime, 1);
    Frames(10);
    EXPECT_EQ(probe->heard.size(), 2u) << "a switched-off animator fires nothing";

    probe->heard.clear();
    // Needed because the probe's handler left the animator off; otherwise Frames() would skip it.
    a.SetEnabled(true);
    a.Play("blink", 0, 0);
    // 1.3 s / 0.5 s = 2.6 passes: the ends at 0.5 s and 1.0 s are crossed, and normalizedTime
    // keeps the whole passes in its 2.6.
    Frames(13);  // 1.3 s of a 0.5 s loop: two ends passed
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"loop-complete", "loop-complete"}));
    EXPECT_TRUE(a.enabled());
    info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 2.6f, 1e-3f);
    // Constant interpolation: red from 0.25 of each pass.
    EXPECT_EQ(a.gameObject().GetComponent<SpriteRenderer>()->color(), (Color{1, 0, 0, 1}));
}

// What the stop actions do: play at a normalised time, evaluate with a zero step, switch off.
TEST_F(AnimatorTest, ZeroStepAppliesThePoseAndTheEnabledSwitchFreezesIt) {
    Animator& a = Door();
    // Normalised time 1 is the clip's end, so y is 4. Play sets the time and Update(0) writes the
    // pose to the objects.
    a.Play("open", 0, 1);
    a.Update(0);
    a.SetEnabled(false);
    Transform& lid = Lid(a);
    EXPECT_NEAR(lid.localPosition().y, 4, 1e-4f);
    EXPECT_TRUE(probe->heard.empty()) << "a zero step fires no event";
    Frames(5);
    EXPECT_NEAR(lid.localPosition().y, 4, 1e-4f);

    a.Play("open", 0, 0);
    // Frames() goes through UpdateAll, which passes over a disabled animator, whereas a direct
    // Update still evaluates it. That is how y gets back to 0 here.
    a.Update(0);
    EXPECT_NEAR(lid.localPosition().y, 0, 1e-4f) << "Update works on a switched-off animator";
    EXPECT_EQ(a.GetCurrentAnimatorClipInfo(0).at(0).clipName(), "open");

    // Switched on again it goes on from where it was.
    a.SetEnabled(true);
    // From 0, five steps of 0.1 s reach the middle of the 1 s clip.
    Frames(5);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Playing the current state with the default time keeps its time; another state starts at 0.
    a.Play("open");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    a.Play("blink");
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    // At double speed one 0.1 s frame covers 0.2 s of the 0.5 s clip, hence 0.4.
    a.SetSpeed(2);
    Frames(1);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
}

// The same controller drives Image components in place of SpriteRenderers, so colour and sprite
// keys aren't tied to one component type. No knob is built here, and its curve must not hinder the
// others.
TEST_F(AnimatorTest, ColourAndSpriteKeysReachAUiImage) {
    GameObject& go = GameObject::Create("Door", nullptr, true);
    auto& image = go.AddComponent<Image>();
    GameObject& lid = GameObject::Create("Lid", &go.transform(), true);
    auto& lidImage = lid.AddComponent<Image>();
    auto& a = go.AddComponent<Animator>();
    a.SetController(Resources::Load<AnimatorController>("Anim/door"));
    // Starting at 0.6 of the 1 s clip is past the sprite swap, and the lid's alpha has fallen from
    // 1 to 0.4.
    a.Play("open", 0, 0.6f);
    a.Update(0);
    ASSERT_TRUE(image.sprite());
    EXPECT_EQ(image.sprite()->name, "door_open");
    EXPECT_NEAR(lidImage.color().a, 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStatesAndMissingChildrenAreReportedNotFatal) {
    Animator& a = Door();
    LogCapture cap;
    // An unknown name leaves the current state as it was, and a layer index past the end gives an
    // invalid info instead of an out-of-range access.
    a.Play("slam");
    EXPECT_TRUE(cap.Contains("slam"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("closed"));
    EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(3).valid);

    // Removed at once, not at a later flush, so the lid and the knob under it are gone before the
    // clip plays.
    DestroyImmediate(&Lid(a).gameObject());
    a.Play("open", 0, 0);
    // Two runs over the same missing paths: with a warning per frame the count would be far above
    // 3, which is one for "slam" and one for each of the two paths.
    Frames(3);
    Frames(3);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 3) << "the state, then each missing path once";
    EXPECT_TRUE(cap.Contains("\"Lid\""));
    EXPECT_TRUE(cap.Contains("\"Lid/Knob\""));
}

TEST_F(AnimatorTest, BadControllerFilesNameTheFileAndThePlace) {
    // Must exist before the load, since it gathers the errors reported during its lifetime.
    ContentErrorCollector errors;
    LogCapture cap;
    auto broken = Resources::Load<AnimatorController>("Anim/broken");
    ASSERT_TRUE(broken) << "a controller with faulty parts still loads the rest";
    std::vector<std::string> where;
    for (auto& e : errors.errors()) {
        EXPECT_NE(e.file.find("broken.controller.json"), std::string::npos);
        where.push_back(e.path);
    }
    // The places are JSON pointers into the controller file, and their order is part of the
    // expectation.
    EXPECT_EQ(where, (std::vector<std::string>{"/clips/0/curves/0/property", "/clips/0/curves/1/keys/0/1",
                                               "/clips/0/curves/2/keys/1/0", "/states/0/clip", "/states/1/speed"}));
    ASSERT_EQ(broken->layers.at(0).states.size(), 2u);
    // A state whose clip can't be resolved is kept with a null clip, so code that reads states has
    // to allow for that.
    EXPECT_FALSE(broken->layers[0].states[0].clip);
    EXPECT_EQ(broken->layers[0].states[1].clip->curves.size(), 1u);

    EXPECT_FALSE(Resources::Load<AnimatorController>("Anim/damaged"));
    // Five faults from the broken file and one for the damaged one, which yields no controller.
    ASSERT_EQ(errors.errors().size(), 6u);
    EXPECT_NE(errors.errors().back().file.find("damaged.controller.json"), std::string::npos);

    // An animator without a usable controller just does nothing.
    GameObject& go = GameObject::Create("x");
    auto& a = go.AddComponent<Animator>();
    a.SetController(Resources::Load<AnimatorController>("Anim/damaged"));
    a.Update(0.1f);
    EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).valid);
}

}  // namespace
