// One frame of 1,000 FSMs, each in a state with one action that updates every frame (the
// world's update walk, the FSM's frame step, the action's OnUpdate), beside the same 1,000
// updates made as plain virtual calls, and as 1,000 plain behaviours in the same world walk.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/Register.h"
#include "engine/object/World.h"

using namespace engine;
using namespace engine::fsm;

namespace {

constexpr int kCount = 1000;
long g_Ticks = 0;

class TickAction : public StateAction {
public:
    static void describe(TypeBuilder<TickAction>&) {}
    void OnUpdate() override { ++g_Ticks; }
};

class TickBehaviour : public Behaviour {
protected:
    void Update() override { ++g_Ticks; }
};

// Two kinds (half each), each object counting on its own, so the compiler can neither guess
// the type nor fold the calls: every one is a real virtual call.
struct Tickable {
    virtual ~Tickable() = default;
    virtual void Update() = 0;
    long ticks = 0;
};
struct PlainTick : Tickable {
    void Update() override { ++ticks; }
};
struct OtherTick : Tickable {
    void Update() override { ticks += 2; }
};

void Frame() {
    Time::Advance(1.0f / 60);
    World::Get().RunStarts();
    World::Get().RunUpdates();
}

void BM_Fsm1000(benchmark::State& state) {
    World::Get().Clear();
    RegisterFsmTypes();
    ActionRegistry::Get().Register<TickAction>("Tick");
    JsonReadContext ctx("bench");
    std::shared_ptr<const GraphDef> graph =
        ParseGraph(Json::parse(R"({"states": [{"name": "Run", "actions": [{"action": "Tick"}]}]})"), ctx);
    for (int i = 0; i < kCount; ++i) GameObject::Create("fsm" + std::to_string(i)).AddComponent<FsmComponent>().SetGraph(graph);
    Frame();  // starts them all
    Frame();
    long before = g_Ticks;
    for (auto _ : state) Frame();
    if (g_Ticks - before != static_cast<long>(state.iterations()) * kCount) state.SkipWithError("an FSM missed an update");
    state.SetItemsProcessed(state.iterations() * kCount);
    World::Get().Clear();
}

void BM_PlainVirtual1000(benchmark::State& state) {
    std::vector<std::unique_ptr<Tickable>> all;
    for (int i = 0; i < kCount; ++i) {
        if (i >= kCount / 2) all.push_back(std::make_unique<OtherTick>());
        else all.push_back(std::make_unique<PlainTick>());
    }
    for (auto _ : state) {
        for (auto& t : all) t->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Behaviour1000(benchmark::State& state) {
    World::Get().Clear();
    for (int i = 0; i < kCount; ++i) GameObject::Create("b" + std::to_string(i)).AddComponent<TickBehaviour>();
    Frame();
    for (auto _ : state) Frame();
    state.SetItemsProcessed(state.iterations() * kCount);
    World::Get().Clear();
}

}  // namespace

BENCHMARK(BM_Fsm1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVirtual1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Behaviour1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
