/*
 * Checks which object receives a tap when two lie on the same spot and the front one may refuse
 * it. PointerFixture supplies the scene, the simulated taps and a log of what the recorded objects
 * heard. The first test puts filters with fixed answers on the front object, the second uses the
 * listener widget's own switch. In both, a refused hit passes to the object behind.
 */
#include "PointerSupport.h"
#include "framework/ui/input/IJVRaycastFilter.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"

namespace ui_pointer_test {

// Gives the same answer each time and counts the questions, so a test can see which filters were
// consulted.
class Filter : public Component, public Jova::IJVRaycastFilter {
public:
    explicit Filter(bool accept) : m_Accept(accept) {}
    bool IsRaycastValid() override {
        ++asked;
        return m_Accept;
    }
    int asked = 0;

private:
    bool m_Accept;
};

class JV2DRaycasterTest : public PointerFixture {};

TEST_F(JV2DRaycasterTest, FiltersOnAHitDecideWhetherItOrTheObjectBehindTakesThePointer) {
    struct Case {
        std::vector<bool> filters;  // on the front object, in order
        Log expected;
        std::vector<int> asked;
    };
    // An object without filters takes the hit, and one accepting filter is enough. With {false,
    // true} both are asked at press and at release, which gives {2, 2}, and Front still wins.
    const std::vector<Case> cases = {
        {{}, {"Front:down", "Front:up", "Front:click"}, {}},
        {{false, true}, {"Front:down", "Front:up", "Front:click"}, {2, 2}},
        {{true, true}, {"Front:down", "Front:up", "Front:click"}, {2, 0}},  // the first yes settles it
        {{false, false}, {"Back:down", "Back:up", "Back:click"}, {2, 2}},
    };
    for (const Case& c : cases) {
        // Both sit at the same point and 10 lies in front of 0, so Back hears something only when
        // Front is refused.
        GameObject& back = SceneObject("Back", {0, 0}, 0);
        GameObject& front = SceneObject("Front", {0, 0}, 10);
        Record(back);
        Record(front);
        std::vector<Filter*> filters;
        for (bool accept : c.filters) filters.push_back(&front.AddComponent<Filter>(accept));
        Tap({320, 568});  // asked once for the press and once for the release
        EXPECT_EQ(log, c.expected);
        for (std::size_t i = 0; i < filters.size(); ++i) EXPECT_EQ(filters[i]->asked, c.asked[i]) << i;
        // Leftover objects would catch the next case's tap, so both are destroyed and a frame is
        // run before the log is cleared.
        Destroy(&back);
        Destroy(&front);
        Frame();
        log.clear();
    }
}

TEST_F(JV2DRaycasterTest, AnUnarmedTriggerListenerLetsTouchesThrough) {
    Record(SceneObject("Floor", {0, 0}, 0));
    GameObject& door = SceneObject("Door", {0, 0}, 10);
    Jova::JVEventTriggerListener& listener = Jova::JVEventTriggerListener::Get(door);
    EXPECT_EQ(&Jova::JVEventTriggerListener::Get(door), &listener);

    std::vector<std::string> heard;
    // The lambdas are named because a Functor is built from their address: the same address later
    // lets -= find the subscription, and they have to outlive the taps.
    auto onClick = [&](GameObject* go, PointerEventData&) { heard.push_back(go->name() + ":click"); };
    auto onDown = [&](GameObject* go, PointerEventData&) { heard.push_back(go->name() + ":down"); };
    auto onUp = [&](GameObject* go, PointerEventData&) { heard.push_back(go->name() + ":up"); };
    using D = Jova::JVEventTriggerListener::VoidDelegate1;
    listener.OnClick += D::Functor(&onClick);
    listener.OnDown += D::Functor(&onDown);
    listener.OnUp += D::Functor(&onUp);

    listener.RaycasetValid = false;
    Tap({320, 568});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log, (Log{"Floor:down", "Floor:up", "Floor:click"}));

    log.clear();
    listener.RaycasetValid = true;
    Tap({320, 568});
    EXPECT_EQ(heard, (std::vector<std::string>{"Door:down", "Door:up", "Door:click"}));
    EXPECT_TRUE(log.empty());

    // Unsubscribed callbacks are not called any more.
    heard.clear();
    listener.OnClick -= D::Functor(&onClick);
    // Door still takes the pointer, so Floor hears nothing; the click alone has no receiver left.
    Tap({320, 568});
    EXPECT_EQ(heard, (std::vector<std::string>{"Door:down", "Door:up"}));
}

}  // namespace ui_pointer_test
