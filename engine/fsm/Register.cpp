/*
 * Ties names to the C++ types behind them in three shared tables: components, actions and resource
 * loaders. RegisterFsmTypes is the full start-up call and runs RegisterStandardActions itself.
 * Both only fill tables, so they have to run before anything looks these names up.
 */
#include "engine/fsm/Register.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/actions/DisplayActions.h"
#include "engine/fsm/actions/FlowActions.h"
#include "engine/fsm/actions/LogicActions.h"
#include "engine/fsm/actions/ObjectActions.h"
#include "engine/fsm/actions/TweenActions.h"
#include "engine/fsm/actions/VariableActions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/ResourceTypes.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/resource/TextAsset.h"

namespace engine::fsm {

// Each action gets an explicit string that differs from its class name (WaitAction is "Wait"), so
// a class can be renamed without touching the string it is found by.
void RegisterStandardActions() {
    ActionRegistry& r = ActionRegistry::Get();
    r.Register<WaitAction>("Wait");
    r.Register<NextFrameEventAction>("NextFrameEvent");
    r.Register<SendEventAction>("SendEvent");
    r.Register<RandomEventAction>("RandomEvent");

    // The value templates are registered once per value type. The type isn't part of the lookup
    // name by itself, so each instantiation needs its own string, and a new value type needs one
    // more line for each template.
    r.Register<SetValueAction<int>>("SetIntValue");
    r.Register<SetValueAction<float>>("SetFloatValue");
    r.Register<SetValueAction<bool>>("SetBoolValue");
    r.Register<SetValueAction<std::string>>("SetStringValue");
    r.Register<GetFsmValueAction<int>>("GetFsmInt");
    r.Register<GetFsmValueAction<float>>("GetFsmFloat");
    r.Register<GetFsmValueAction<bool>>("GetFsmBool");
    r.Register<GetFsmValueAction<std::string>>("GetFsmString");
    r.Register<SetFsmValueAction<int>>("SetFsmInt");
    r.Register<SetFsmValueAction<float>>("SetFsmFloat");
    r.Register<SetFsmValueAction<bool>>("SetFsmBool");
    r.Register<SetFsmValueAction<std::string>>("SetFsmString");

    r.Register<IntCompareAction>("IntCompare");
    r.Register<IntSwitchAction>("IntSwitch");
    r.Register<BoolTestAction>("BoolTest");
    r.Register<StringCompareAction>("StringCompare");
    r.Register<FloatCompareAction>("FloatCompare");

    r.Register<ActivateGameObjectAction>("ActivateGameObject");
    r.Register<DestroyObjectAction>("DestroyObject");
    r.Register<SetPositionAction>("SetPosition");
    r.Register<SetScaleAction>("SetScale");
    r.Register<GetNameAction>("GetName");
    r.Register<GetPositionAction>("GetPosition");
    r.Register<SendMessageAction>("SendMessage");
    r.Register<LoadSceneAction>("LoadScene");

    r.Register<SetSpriteAction>("SetSprite");
    r.Register<SetTextAction>("SetText");
    r.Register<TweenScaleAction>("TweenScale");
    r.Register<TweenMoveAction>("TweenMove");
}

// Calling RegisterStandardActions alone leaves out the "FSM" component and the resource loaders
// below.
void RegisterFsmTypes() {
    ComponentRegistry::Get().Register<FsmComponent>("FSM");
    RegisterStandardActions();
    // Resource types that object values may name.
    ObjectResourceTypes::Register("Sprite", [](const std::string& path) { return ObjectValue::FromResource(LoadSprite(path), path); });
    // These types need only a class and a name, while Sprite passes its own loader because it goes
    // through LoadSprite. ObjectResourceTypes::Clear empties the loader table, so the loaders must
    // be registered again after it.
    ObjectResourceTypes::RegisterResource<engine::TextAsset>("TextAsset");
    ObjectResourceTypes::RegisterResource<ObjectTemplate>("ObjectTemplate");
    ObjectResourceTypes::RegisterResource<SpriteAtlas>("SpriteAtlas");
    ObjectResourceTypes::RegisterResource<AudioClip>("AudioClip");
    ObjectResourceTypes::RegisterResource<AnimatorController>("AnimatorController");
}

}  // namespace engine::fsm
