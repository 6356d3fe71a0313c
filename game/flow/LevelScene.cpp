/*
 * Runs a level scene from its first frame to its clearing, mostly by answering events. Awake shows
 * the HUD and listens for the end of the game; Start brings the stage numbers into range, hands
 * them to the transition component and then deals with the guide and the ads. After that,
 * "ChangeStage" moves m_CurStage through the transition, and "GameOver" starts the routine that
 * empties the scene. OnDestroy takes down the HUD and the event handlers.
 */
#include "game/flow/LevelScene.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "game/ads/LWADSManager.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/LWStageTransitionDefault.h"
#include "game/flow/registries/LWUIConfig.h"

namespace lockwyn {

namespace {
// Without an event bus the event is dropped and nothing is logged.
void post(const std::string& tag, const Jova::JVEventArgs& args = Jova::JVEventArgs::None()) {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(tag, args);
}
}  // namespace

void LevelScene::describe(engine::TypeBuilder<LevelScene>& b) {
    b.Name("LevelScene").Field("m_TotalStage", &LevelScene::m_TotalStage).Field("m_CurStage", &LevelScene::m_CurStage);
}

void LevelScene::Awake() {
    post(Jova::JVUIEvent::UIShow, {LWUIConfig::GameUI});
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP())
        bus->AddEvent(LWEvent::GameOver, Jova::JVEventHandler::Of<&LevelScene::onGameOver>(this), this);
}

void LevelScene::Start() {
    // Both are at least 1; a start stage beyond the last is taken as the last.
    if (m_TotalStage < 1 || m_CurStage < 1 || m_CurStage > std::max(1, m_TotalStage))
        engine::Log::Warning("LevelScene on \"" + gameObject().Path() + "\": stages " + std::to_string(m_CurStage) +
                             " of " + std::to_string(m_TotalStage) + " are out of range; clamped");
    // The total is fixed first because it is the upper bound for the start stage. With a total of
    // 0 and a start of 2, the total becomes 1 and then the start becomes 1; with 3 and 5, the
    // start becomes 3.
    m_TotalStage = std::max(1, m_TotalStage);
    m_CurStage = std::clamp(m_CurStage, 1, m_TotalStage);

    Jova::JVEventManager* bus = Jova::JVEventManager::SP();
    // A level with a single stage has nowhere to move to, so it does not listen at all.
    if (m_TotalStage > 1 && bus)
        bus->AddEvent(LWEvent::ChangeStage, Jova::JVEventHandler::Of<&LevelScene::onChangeStage>(this), this);

    // A transition placed on this object in the scene wins; the default one is added only when
    // there is none.
    LWStageTransitionBase* transition = gameObject().GetComponent<LWStageTransitionBase>();
    if (!transition) transition = &gameObject().AddComponent<LWStageTransitionDefault>();
    m_Transition = engine::WeakRef<LWStageTransitionBase>(transition);
    // Needs the clamped numbers, so it must stay below the two clamps.
    transition->Init(m_CurStage, m_TotalStage);

    LWUserDataManager& user = LWUserDataManager::SP();
    if (!user.IsGuide()) {
        post(Jova::JVUIEvent::UIShow, {LWUIConfig::GuidePanel});
        // The flag is set as soon as the guide is asked for, so later level starts skip it.
        user.SetIsGuide(true);
    }

    LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
    LWADSManager::ShowInterstitial();
}

void LevelScene::OnDestroy() {
    post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
    // The handlers were added with this object as their owner; left in place, the bus would go on
    // calling a destroyed object.
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->RemoveAllEvent(this);
}

void LevelScene::onChangeStage(std::string_view, const Jova::JVEventArgs& args) {
    LWStageTransitionBase* transition = m_Transition.GetAlive();
    if (!transition) return;
    int wanted;
    // Two or more arguments: the second is the stage itself. One argument: a step from the current
    // stage, so from stage 2 a step of 1 asks for 3 and a step of -1 asks for 1. The wanted stage
    // is not clamped here.
    if (args.Count() >= 2) wanted = args.Int(1);
    else if (args.Count() == 1) wanted = m_CurStage + args.Int(0);
    else return;
    // CurStage() already gives the wanted stage while Transform runs; the stage Transform returns
    // then replaces it.
    m_CurStage = wanted;
    m_CurStage = transition->Transform(wanted);
}

void LevelScene::onGameOver(std::string_view, const Jova::JVEventArgs&) {
    // One clearing per level, however often the end is posted.
    if (m_Clearing) return;
    m_Clearing = true;
    StartRoutine(clearScene(), "clearScene");
}

engine::Routine LevelScene::clearScene() {
    // Nothing is destroyed in the frame of the event, so its other handlers still find the scene's
    // objects.
    co_await engine::NextFrame();
    // The main camera stays; the director's object and the UI canvas (with the result panel)
    // live in the persistent set and are not roots of this scene.
    std::vector<engine::GameObject*> roots = engine::World::Get().ActiveScene().GetRootGameObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        engine::GameObject* root = *it;
        // An earlier step of this loop may already have destroyed a later root, hence the check.
        if (!root->IsDestroyed() && !root->CompareTag("MainCamera")) engine::Destroy(root);
    }
}

}  // namespace lockwyn
