/*
 * Turns elapsed time into poses and messages. OnEnable puts an animator on a shared list, and
 * UpdateAll, run from the engine's animation hook, updates the listed ones and then prunes the
 * list. Update first moves each layer's clock and gathers the events it passed, then writes the
 * poses through Apply and ApplyCurve, and sends the events last. Update, Play and the state
 * queries call Bind first, so that m_Layers matches the current controller before it is indexed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Holds weak references, so being listed doesn't keep an animator alive; m_Listed mirrors
// membership.
std::vector<WeakRef<Animator>>& EnabledAnimators() {
    static auto& list = *new std::vector<WeakRef<Animator>>();  // never freed (static teardown)
    return list;
}

Signal<>::Id s_AnimatorHookId = 0;
constexpr int kMaxLoopPassesPerUpdate = 16;  // events of a tiny looping clip don't flood a frame

// Writes the parts of `value` that a curve keys.
bool Assign(Vector3& target, const float value[4], int component, int width) {
    float* parts[3] = {&target.x, &target.y, &target.z};
    Vector3 before = target;
    // The value is indexed by component too: component 1 with {9, 5, 9, 9} turns (1, 2, 3) into
    // (1, 5, 3).
    if (component >= 0) *parts[component] = value[component];
    else
        for (int i = 0; i < (component == -2 ? 2 : width); ++i) *parts[i] = value[i];
    // Tells the caller whether anything changed, so that an unchanged pose doesn't call the setter
    // each frame.
    return !(before == target);
}

bool AssignColor(Color& c, const float value[4], int component) {
    float* parts[4] = {&c.r, &c.g, &c.b, &c.a};
    Color before = c;
    if (component >= 0) *parts[component] = value[component];
    else
        for (int i = 0; i < 4; ++i) *parts[i] = value[i];
    return !(before == c);
}

}  // namespace

Animator::~Animator() = default;

void Animator::OnEnable() {
    Bind();
    // An animator switched off and on again between two passes is still listed; a second entry
    // would advance it twice a frame.
    if (!m_Listed) {
        EnabledAnimators().push_back(WeakRef<Animator>(this));
        m_Listed = true;
    }
}

void Animator::OnDisable() {}  // the pass drops it; the pose stays as it is

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    // Handing over the controller that is already bound restarts nothing, as Bind finds no
    // difference.
    Bind();
}

void Animator::Bind() const {
    // Compares against what the layers were built for, so a controller assigned without
    // SetController is noticed at the next call.
    if (m_Bound == m_Controller.get() && m_Layers.size() == (m_Controller ? m_Controller->layers.size() : 0)) return;
    m_Bound = m_Controller.get();
    m_Layers.clear();
    if (!m_Controller) return;
    for (const AnimatorLayer& layer : m_Controller->layers) {
        LayerRun run;
        run.state = layer.defaultState;
        m_Layers.push_back(run);
    }
    // Cached children were found for the old controller's curves; they are looked up afresh.
    m_Targets.clear();
}

int Animator::layerCount() const { return m_Controller ? static_cast<int>(m_Controller->layers.size()) : 0; }

// Unlike Play, a negative layer doesn't search all layers here; it gives false.
bool Animator::HasState(int layer, const std::string& state) const {
    if (!m_Controller || layer < 0 || layer >= layerCount()) return false;
    return m_Controller->layers[layer].Find(state) >= 0;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Bind();
    auto warn = [&](const std::string& why) {
        Log::Warning("Animator on \"" + gameObject().Path() + "\": can't play \"" + state + "\": " + why);
    };
    if (!m_Controller) return warn("it has no controller");
    if (layer >= layerCount()) return warn("there is no layer " + std::to_string(layer));
    int found = -1;
    if (layer < 0) {
        // Stops at the first layer that has the state, leaving its index in layer.
        for (int i = 0; i < layerCount() && found < 0; ++i)
            if ((found = m_Controller->layers[i].Find(state)) >= 0) layer = i;
    } else {
        found = m_Controller->layers[layer].Find(state);
    }
    if (found < 0) return warn("the controller \"" + m_Controller->name + "\" has no such state");

    LayerRun& run = m_Layers[layer];
    const AnimatorState& s = m_Controller->layers[layer].states[found];
    float length = s.clip ? s.clip->length : 0;
    // Negative infinity is kKeepTime; NaN is treated the same way below.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    if (std::isnan(normalizedTime)) keep = true;
    if (keep) {
        // Asking again for the current state leaves its clock alone, so Play can be called every
        // frame without restarting the clip.
        if (run.state != found) {
            run.time = 0;
            run.includeStart = true;
        }
    } else {
        // Values above 1 start in a later pass: 1.5 on a 2 s clip sets 3 s. A state without a
        // clip, or with one of no length, starts at 0, and so does a negative time.
        run.time = length > 0 ? normalizedTime * length : 0;
        if (run.time < 0) run.time = 0;
        run.includeStart = true;
    }
    run.state = found;
    // Counts every successful Play, even one that kept state and time; Update compares it to drop
    // events still waiting to be sent.
    ++m_PlayEpoch;
}

float Animator::PoseTime(const AnimatorState& state, float time) {
    float length = state.clip ? state.clip->length : 0;
    if (length <= 0) return 0;
    if (!state.loop) return std::min(time, length);
    // A looping 2 s clip at 5 s shows its pose at 1 s; at exactly 4 s the remainder is 0 and the
    // pose at 2 s is shown.
    float local = time - std::floor(time / length) * length;
    // The exact end of a pass shows the last frame, not the first of the next pass.
    return local == 0 && time > 0 ? length : local;
}

void Animator::CollectEvents(int layer, const AnimatorState& state, float from, float to, bool includeStart,
                             std::vector<PendingEvent>& out) const {
    const AnimationClip* clip = state.clip.get();
    if (!clip || clip->events.empty()) return;
    float length = clip->length;
    // The window is open at its start and closed at its end, so an event on the border of two
    // updates fires once. includeStart closes the start as well, for the first advance after a
    // state begins.
    auto inWindow = [&](float t) { return (includeStart ? t >= from : t > from) && t <= to; };
    if (!state.loop || length <= 0) {
        // A clip without length puts its events at the start of the window, so they fire only
        // while includeStart is set, that is once per start of the state.
        float end = length > 0 ? std::min(to, length) : from;
        for (const AnimationEvent& e : clip->events) {
            float t = length > 0 ? e.time : from;
            if ((includeStart ? t >= from : t > from) && t <= end) out.push_back({t, layer, &e});
        }
        return;
    }
    std::size_t first = out.size();
    for (const AnimationEvent& e : clip->events) {
        // The first pass in which the event falls at or after the window's start. With length 2,
        // an event at 0.5 and a window from 3 to 5, k = ceil(1.25) = 2 and it fires at 4.5; the
        // next, at 6.5, is past the end.
        double k = std::ceil((static_cast<double>(from) - e.time) / length);
        if (k < 0) k = 0;
        for (int pass = 0; pass < kMaxLoopPassesPerUpdate; ++pass, k += 1) {
            float at = static_cast<float>(e.time + k * length);
            if (at > to) break;
            if (inWindow(at)) out.push_back({at, layer, &e});
        }
    }
    // The loop above goes event by event, so passes are put in time order here. Only this layer's
    // part is sorted, and events at the same time keep the clip's order.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
}

void Animator::Update(float deltaTime) {
    Bind();
    if (!m_Controller) return;
    std::shared_ptr<const AnimatorController> controller = m_Controller;  // handlers may swap it
    // Written as a negation so that NaN becomes 0 too.
    if (!(deltaTime > 0)) deltaTime = 0;
    float scaled = deltaTime * m_Speed;

    // The entries point into clips, which the local controller reference keeps alive while
    // handlers run.
    std::vector<PendingEvent> events;
    for (int i = 0; i < layerCount(); ++i) {
        LayerRun& run = m_Layers[i];
        if (run.state < 0) continue;
        const AnimatorState& s = controller->layers[i].states[run.state];
        float step = scaled * s.speed;
        // A layer that doesn't move keeps includeStart, so events at its very start wait for the
        // first real advance.
        if (step <= 0) continue;
        float from = run.time;
        run.time += step;
        CollectEvents(i, s, from, run.time, run.includeStart, events);
        run.includeStart = false;
    }
    // Poses are written even when no time has passed. Layers go in order, so where two key the
    // same property the later one wins.
    for (int i = 0; i < layerCount(); ++i) {
        const LayerRun& run = m_Layers[i];
        if (run.state >= 0) Apply(controller->layers[i].states[run.state], run.time);
    }
    if (events.empty()) return;

    // Events go out after the pose, so a handler that stops the animator leaves the last frame.
    WeakRef<Animator> self(this);
    std::uint64_t epoch = m_PlayEpoch;
    // Update may be called on a disabled animator, so only a switch from enabled to disabled
    // during the loop stops the events.
    bool wasEnabled = enabled();
    for (const PendingEvent& pe : events) {
        if (!self.GetAlive() || m_PlayEpoch != epoch || (wasEnabled && !enabled())) break;
        const AnimationEvent& e = *pe.event;
        if (gameObject().SendMessage(e.function, e.stringParameter)) continue;
        // The message may have destroyed this animator, so its members are touched only after this
        // check.
        if (!self.Get()) break;
        std::string key = "event:" + e.function;
        if (std::find(m_Warned.begin(), m_Warned.end(), key) == m_Warned.end()) {
            m_Warned.push_back(key);
            Log::Warning("Animator on \"" + gameObject().Path() + "\": no component answers the animation event \"" +
                         e.function + "\"");
        }
    }
}

void Animator::Apply(const AnimatorState& state, float time) {
    if (!state.clip) return;
    float at = PoseTime(state, time);
    WeakRef<Animator> self(this);
    for (const AnimationCurve& curve : state.clip->curves) {
        ApplyCurve(curve, at);
        // Setting a property, such as an object's active flag, can run other code that destroys
        // this animator.
        if (!self.Get()) return;
    }
}

GameObject* Animator::Target(const std::string& path) {
    if (path.empty()) return &gameObject();
    auto it = m_Targets.find(path);
    // A child that is gone, or wasn't found before, is searched again on each call, so one added
    // later gets animated; only the warning is limited to once.
    if (it != m_Targets.end())
        if (GameObject* go = it->second.GetAlive()) return go;
    Transform* t = transform().Find(path);
    GameObject* go = t ? &t->gameObject() : nullptr;
    m_Targets[path] = WeakRef<GameObject>(go);
    if (!go) {
        std::string key = "path:" + path;
        if (std::find(m_Warned.begin(), m_Warned.end(), key) == m_Warned.end()) {
            m_Warned.push_back(key);
            Log::Warning("Animator on \"" + gameObject().Path() + "\": no child \"" + path + "\" to animate");
        }
    }
    return go;
}

void Animator::ApplyCurve(const AnimationCurve& curve, float time) {
    GameObject* go = Target(curve.path);
    if (!go) return;
    Transform& t = go->transform();
    auto missing = [&](const char* what) {
        std::string key = "target:" + curve.path + ":" + what;
        if (std::find(m_Warned.begin(), m_Warned.end(), key) == m_Warned.end()) {
            m_Warned.push_back(key);
            Log::Warning("Animator on \"" + gameObject().Path() + "\": \"" + go->name() + "\" has no sprite renderer or UI " +
                         what + " to animate");
        }
    };
    // Active flags and sprites can't be blended, so they take the key in force and return; the
    // numeric properties go on to Sample.
    switch (curve.property) {
        case AnimatedProperty::Active: {
            const AnimationKey* k = curve.KeyAt(time);
            // Set only on a change, so a held key doesn't switch the object again every frame.
            if (k && go->activeSelf() != k->flag) go->SetActive(k->flag);
            return;
        }
        case AnimatedProperty::Sprite: {
            const AnimationKey* k = curve.KeyAt(time);
            if (!k) return;
            if (auto* sr = go->GetComponent<SpriteRenderer>()) {
                if (sr->sprite() != k->sprite) sr->SetSprite(k->sprite);
            } else if (auto* img = go->GetComponent<Image>()) {
                if (img->sprite() != k->sprite) img->SetSprite(k->sprite);
            } else {
                missing("image");
            }
            return;
        }
        default: break;
    }
    float v[4];
    if (!curve.Sample(time, v)) return;
    switch (curve.property) {
        case AnimatedProperty::LocalPosition: {
            // Starts from the present value, so axes the curve doesn't key keep what they have.
            Vector3 p = t.localPosition();
            if (Assign(p, v, curve.component, 3)) t.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalScale: {
            Vector3 s = t.localScale();
            if (Assign(s, v, curve.component, 3)) t.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::LocalEulerAngles: {
            // Angles are blended as plain numbers, not along the shortest turn: halfway from 350
            // to 10 is 180.
            Vector3 e = t.localEulerAngles();
            if (Assign(e, v, curve.component, 3)) t.SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::Color: {
            // A sprite renderer takes precedence; a UI graphic on the same object is then left
            // alone.
            if (auto* sr = go->GetComponent<SpriteRenderer>()) {
                Color c = sr->color();
                if (AssignColor(c, v, curve.component)) sr->SetColor(c);
            } else if (auto* g = go->GetComponent<Graphic>()) {
                Color c = g->color();
                if (AssignColor(c, v, curve.component)) g->SetColor(c);
            } else {
                missing("graphic");
            }
            break;
        }
        default: break;
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Bind();
    AnimatorStateInfo info;
    if (!m_Controller || layer < 0 || layer >= layerCount()) return info;
    const LayerRun& run = m_Layers[layer];
    if (run.state < 0) return info;
    const AnimatorState& s = m_Controller->layers[layer].states[run.state];
    info.valid = true;
    info.name = s.name;
    info.loop = s.loop;
    info.length = s.clip ? s.clip->length : 0;
    info.speed = s.speed;
    // 5 s into a 2 s clip gives 2.5. Without a length there is no ratio, so it reads 0 before the
    // first advance and 1 after it.
    info.normalizedTime = info.length > 0 ? run.time / info.length : (run.time > 0 ? 1.0f : 0.0f);
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    Bind();
    std::vector<AnimatorClipInfo> out;
    if (!m_Controller || layer < 0 || layer >= layerCount()) return out;
    const LayerRun& run = m_Layers[layer];
    if (run.state < 0) return out;
    const AnimatorState& s = m_Controller->layers[layer].states[run.state];
    // A layer plays one state at a time, so there is at most one entry, at full weight.
    if (s.clip) out.push_back({s.clip, 1});
    return out;
}

void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    auto& list = EnabledAnimators();
    // Handlers may enable animators, which appends to the list: the fixed count leaves those for
    // the next frame, and indexing survives a reallocation.
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = list[i].GetAlive();
        if (a && a->isActiveAndEnabled()) a->Update(a->m_UnscaledTime ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(list, [](const WeakRef<Animator>& r) {
        Animator* a = r.Get();
        if (a && !a->IsDestroyed() && a->isActiveAndEnabled()) return false;
        // Cleared so that OnEnable lists the animator again when it is switched back on.
        if (a) a->m_Listed = false;
        return true;
    });
}

void Animator::Install() {
    Signal<>& hook = Engine::Get().Hooks(FramePhase::Animation);
    // The times are read whenever the hook runs, not when it is installed.
    hook.Replace(s_AnimatorHookId, [] { Animator::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void Animator::describe(TypeBuilder<Animator>& b) {
    b.Name("Animator");
    b.Field("m_Controller", &Animator::m_Controller);
    // Goes through SetSpeed, so a negative speed in loaded data becomes 0.
    b.Property<float>("m_Speed", [](const Animator& a) { return a.m_Speed; }, [](Animator& a, const float& s) { a.SetSpeed(s); });
    b.Field("m_UnscaledTime", &Animator::m_UnscaledTime);
}

}  // namespace engine
