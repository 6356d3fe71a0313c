/*
 * Gives each FSM test a fresh engine state and a way to step it by hand. SetUp registers the
 * action types, points the probe log at the fixture's own vector, and serves graph text from the
 * `assets` map. Tests then attach graphs with AddFsm and call Frame, after which they read state
 * names or the log. TearDown undoes the shared state, because the world, globals, graph cache,
 * text source and log pointer are global and would leak into the next test.
 */
#pragma once
// Shared by the FSM tests: a probe action that records its hooks, frames driven through the
// world, graphs from JSON text, and an in-memory source for graph and globals assets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/GraphSource.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/Register.h"
#include "engine/fsm/Trace.h"
#include "engine/object/World.h"

namespace fsmtest {

using namespace engine;
using namespace engine::fsm;

// Not owned: points at the running fixture's `log` and is null between tests, when probes record
// nothing.
inline std::vector<std::string>* g_ProbeLog = nullptr;

// Logs "<id>:init|enter|update|exit|event:<name>"; finishes after `finishAfter` updates (0: in
// OnEnter, -1: never); consumes the event named `consume`.
class ProbeAction : public StateAction {
public:
    std::string id = "probe";
    int finishAfter = -1;
    std::string consume;
    int updates = 0;

    static void describe(TypeBuilder<ProbeAction>& b) {
        b.Field("id", &ProbeAction::id).Field("finishAfter", &ProbeAction::finishAfter).Field("consume", &ProbeAction::consume);
    }
    void OnInit() override { Note("init"); }
    void OnEnter() override {
        // Counts anew on each entry, so with finishAfter 2 every visit to the state finishes on
        // its second update.
        updates = 0;
        Note("enter");
        if (finishAfter == 0) Finish();
    }
    void OnUpdate() override {
        ++updates;
        Note("update");
        if (finishAfter > 0 && updates >= finishAfter) Finish();
    }
    void OnExit() override { Note("exit"); }
    bool OnEvent(const std::string& event) override {
        Note("event:" + event);
        // The emptiness test keeps a probe without a `consume` name from swallowing an event whose
        // name is empty.
        return !consume.empty() && event == consume;
    }

private:
    void Note(const std::string& what) {
        if (g_ProbeLog) g_ProbeLog->push_back(id + ":" + what);
    }
};

class FsmTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        RegisterFsmTypes();
        ActionRegistry::Get().Register<ProbeAction>("Probe");
        g_ProbeLog = &log;
        // The source captures `this`, so TearDown has to replace it before the fixture is gone.
        SetTextSource([this](const std::string& path, GraphText& out, std::string& error) {
            auto it = assets.find(path);
            if (it == assets.end()) {
                error = "no such test asset";
                return false;
            }
            out.text = it->second;
            out.file = "mem/" + path + ".json";
            return true;
        });
        GlobalVariables::Reset();
        ClearGraphCache();
    }
    void TearDown() override {
        SetTrace(false);
        // Cleared while the log pointer is still set, so a hook that runs during the clearing
        // writes to a live vector.
        World::Get().Clear();
        g_ProbeLog = nullptr;
        SetTextSource({});
        GlobalVariables::Reset();
        ClearGraphCache();
    }

    // Destroyed objects are flushed last, so they stay readable for the rest of the frame. Tweens
    // aren't advanced here.
    void Frame() {
        Time::Advance(1.0f / 60);
        World& w = World::Get();
        w.RunStarts();
        w.RunUpdates();
        w.ResumeRoutines(WaitKind::NextFrame);
        w.RunLateUpdates();
        w.ResumeRoutines(WaitKind::EndOfFrame);
        w.FlushDestroyed();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // An FSM with an inline graph (JSON text) on `go`.
    FsmComponent& AddFsm(GameObject& go, const std::string& graph, const std::string& name = {}) {
        FsmComponent& f = go.AddComponent<FsmComponent>();
        // "test.json" is the file name that warnings about this graph carry.
        f.SetGraphJson(Json::parse(graph), "test.json");
        if (!name.empty()) f.SetFsmName(name);
        return f;
    }

    std::vector<std::string> log;
    std::map<std::string, std::string> assets;  // resource path -> JSON text
};

}  // namespace fsmtest
