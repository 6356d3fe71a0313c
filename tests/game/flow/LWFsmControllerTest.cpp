// Switching other FSMs' states by code: the scene's FSM controller and LWHelpUtils.
#include "FlowFixture.h"

#include "engine/core/Log.h"
#include "engine/fsm/FsmComponent.h"
#include "game/data/LWHelpUtils.h"
#include "game/flow/LWFsmController.h"

namespace flow_test {
namespace {

using engine::fsm::FsmComponent;

// Works on two FSMs in opposite conditions: "Running" has started and "Later" has not, because its
// object is still inactive.
class LWFsmControllerTest : public FlowFixture {
protected:
    void SetUp() override {
        // The engine has to be up before a scene can be loaded, so the base goes first.
        FlowFixture::SetUp();
        Load("Fsms");
        Frames(1);
        running = FsmComponent::Find(*Find("Running"), "");
        later = FsmComponent::Find(*Find("Later"), "");
        ASSERT_NE(running, nullptr);
        ASSERT_NE(later, nullptr);
        // The tests rest on this difference, so a changed scene fails here and not in a confusing
        // place later.
        ASSERT_TRUE(running->initialized());
        ASSERT_FALSE(later->initialized());
    }
    FsmComponent* running = nullptr;
    FsmComponent* later = nullptr;
};

TEST_F(LWFsmControllerTest, OnlyRegisteredFsmsAreSwitchedAndEachIsRegisteredOnce) {
    lockwyn::LWFsmController* controller = lockwyn::LWFsmController::SP();
    ASSERT_NE(controller, nullptr);
    // Not registered yet, so the request is ignored and the FSM stays in "Shut".
    controller->ChangeFSMState(running, "Open");
    EXPECT_EQ(running->activeStateName(), "Shut");

    controller->AddFsm(running);
    {
        // The capture covers just the second registration, so the message cannot come from the
        // first.
        engine::LogCapture cap;
        controller->AddFsm(running);
        EXPECT_TRUE(cap.Contains("registered already"));
    }
    controller->ChangeFSMState(running, "Open");
    EXPECT_EQ(running->activeStateName(), "Open");

    controller->RemoveFsm(running);
    controller->ChangeFSMState(running, "Shut");
    EXPECT_EQ(running->activeStateName(), "Open");

    // The controller goes with its scene.
    Load("OneStage");
    EXPECT_EQ(lockwyn::LWFsmController::SP(), nullptr);
}

TEST_F(LWFsmControllerTest, ChangeFSMStateSwitchesARunningFsmAndGivesAnotherItsStartState) {
    lockwyn::LWHelpUtils::ChangeFSMState(running, "Open");
    EXPECT_EQ(running->activeStateName(), "Open");

    // An FSM that has not started cannot switch. The call leaves it uninitialized and only sets
    // where it begins once its object is activated.
    lockwyn::LWHelpUtils::ChangeFSMState(later, "Open");
    EXPECT_FALSE(later->initialized());
    Find("Later")->SetActive(true);
    Frames(1);
    ASSERT_TRUE(later->initialized());
    EXPECT_EQ(later->activeStateName(), "Open");
    EXPECT_EQ(GlobalStage(), 1);  // its graph's first state never ran

    lockwyn::LWHelpUtils::ChangeFSMState(nullptr, "Open");  // no component: nothing
}

}  // namespace
}  // namespace flow_test
