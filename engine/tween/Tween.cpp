/*
 * Keeps the running tweens in one global list and moves their transforms a step at each Update.
 * Make appends a tween and hands out its id; the TweenRef methods look that id up again on each
 * call, so a handle never holds a pointer. Ending a tween only marks it dead, and the outermost
 * Walk removes it from the list later. Install hooks Update into the animation phase, and without
 * that or a direct call to Update no tween advances.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

enum class TweenKind { Scale, LocalMove, LocalMoveX, LocalMoveY };

struct TweenData {
    std::uint64_t id = 0;
    TweenKind kind = TweenKind::Scale;
    WeakRef<Transform> target;
    // `from` is unset until the tween starts. The LocalMoveX and LocalMoveY kinds use just their
    // own axis of both vectors.
    Vector3 from, to;
    float duration = 0;
    float delay = 0;
    // Counts the delay and the run together, and stands still while paused.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool ignoreTimeScale = false;
    bool paused = false;
    bool dead = false;
    std::function<void()> onComplete;
};

struct TweenState {
    // Held by pointer, so a TweenData& stays valid when a callback adds tweens and the vector
    // reallocates.
    std::vector<std::unique_ptr<TweenData>> tweens;  // ascending id
    std::uint64_t nextId = 1;
    // Walks over the list in progress (an update, a kill, a completion): while there is one,
    // killed tweens are only marked, and the list is pruned when the outermost walk ends.
    int walks = 0;
};

TweenState& TweenStore() {
    static auto& s = *new TweenState();  // never freed (static teardown)
    return s;
}

Signal<>::Id s_TweenHookId = 0;

// Scope guard for any loop or callback that holds an index or reference into the list. Inside it
// the list may grow but not shrink; walks nest, as when Update completes a tween whose callback
// calls Kill.
struct Walk {
    Walk() { ++TweenStore().walks; }
    ~Walk() {
        if (--TweenStore().walks == 0)
            std::erase_if(TweenStore().tweens, [](const std::unique_ptr<TweenData>& t) { return t->dead; });
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
};

// Binary search, which relies on ids being handed out in rising order and tweens being appended.
// Answers null for a dead tween even while it is still in the list, so its handle stops working at
// once.
TweenData* Find(std::uint64_t id) {
    auto& list = TweenStore().tweens;
    auto it = std::lower_bound(list.begin(), list.end(), id,
                               [](const std::unique_ptr<TweenData>& t, std::uint64_t v) { return t->id < v; });
    if (it == list.end() || (*it)->id != id || (*it)->dead) return nullptr;
    return it->get();
}

Vector3 Current(const TweenData& tw, const Transform& t) {
    return tw.kind == TweenKind::Scale ? t.localScale() : t.localPosition();
}

void Set(const TweenData& tw, Transform& t, Vector3 v) {
    switch (tw.kind) {
        case TweenKind::Scale: t.SetLocalScale(v); break;
        case TweenKind::LocalMove: t.SetLocalPosition(v); break;
        // The other axes are read afresh, so an X and a Y tween can run on one transform together.
        case TweenKind::LocalMoveX: {
            Vector3 p = t.localPosition();
            p.x = v.x;
            t.SetLocalPosition(p);
            break;
        }
        case TweenKind::LocalMoveY: {
            Vector3 p = t.localPosition();
            p.y = v.y;
            t.SetLocalPosition(p);
            break;
        }
    }
}

TweenRef Make(Transform& target, TweenKind kind, Vector3 to, float duration) {
    auto tw = std::make_unique<TweenData>();
    // Ids start at 1 and are not reused, so a default TweenRef (0) finds nothing and an old handle
    // can't reach a newer tween.
    tw->id = TweenStore().nextId++;
    tw->kind = kind;
    tw->target = WeakRef<Transform>(&target);
    tw->to = to;
    tw->duration = duration > 0 ? duration : 0;
    TweenRef ref(tw->id);
    TweenStore().tweens.push_back(std::move(tw));
    return ref;
}

// Ends a tween on its end value and calls back (the callback may make new tweens).
void Complete(TweenData& tw, Transform* t) {
    Walk walk;  // the callback may kill every tween, this one included
    if (t) Set(tw, *t, tw.to);
    // Marked before the callback runs, so killing this tween from inside it can't complete it a
    // second time.
    tw.dead = true;
    auto callback = std::move(tw.onComplete);
    tw.onComplete = nullptr;
    if (callback) callback();
}

}  // namespace

TweenRef& TweenRef::SetDelay(float seconds) {
    if (TweenData* t = Find(m_Id)) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenRef& TweenRef::SetEase(Ease ease) {
    if (TweenData* t = Find(m_Id)) t->ease = ease;
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
    if (TweenData* t = Find(m_Id)) t->onComplete = std::move(callback);
    return *this;
}

TweenRef& TweenRef::SetUpdate(bool ignoreTimeScale) {
    if (TweenData* t = Find(m_Id)) t->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenRef& TweenRef::Pause() {
    if (TweenData* t = Find(m_Id)) t->paused = true;
    return *this;
}

TweenRef& TweenRef::Play() {
    if (TweenData* t = Find(m_Id)) t->paused = false;
    return *this;
}

void TweenRef::Kill(bool complete) {
    TweenData* t = Find(m_Id);
    if (!t) return;
    if (complete) Complete(*t, t->target.GetAlive());
    else t->dead = true;
}

bool TweenRef::IsActive() const {
    TweenData* t = Find(m_Id);
    return t && t->target.GetAlive();
}

TweenRef Tween::Scale(Transform& target, Vector3 to, float duration) {
    return Make(target, TweenKind::Scale, to, duration);
}
TweenRef Tween::Scale(Transform& target, float to, float duration) {
    return Make(target, TweenKind::Scale, {to, to, to}, duration);
}
TweenRef Tween::LocalMove(Transform& target, Vector3 to, float duration) {
    return Make(target, TweenKind::LocalMove, to, duration);
}
TweenRef Tween::LocalMoveX(Transform& target, float to, float duration) {
    return Make(target, TweenKind::LocalMoveX, {to, 0, 0}, duration);
}
TweenRef Tween::LocalMoveY(Transform& target, float to, float duration) {
    return Make(target, TweenKind::LocalMoveY, {0, to, 0}, duration);
}

int Tween::Kill(const Transform& target, bool complete) {
    int n = 0;
    WeakRef<Transform> ref(&target);
    // Completion callbacks may add or kill tweens: walk by index over the ones there now.
    Walk walk;
    auto& list = TweenStore().tweens;
    // Fixed before the loop, so tweens that callbacks add for the same target are left alone and
    // not counted.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenData& tw = *list[i];
        if (tw.dead || !(tw.target == ref)) continue;
        ++n;
        if (complete) Complete(tw, tw.target.GetAlive());
        else tw.dead = true;
    }
    return n;
}

void Tween::KillAll() {
    for (auto& t : TweenStore().tweens) t->dead = true;
    // During a walk the marked tweens must stay in place, as the walk still indexes the list; its
    // end removes them.
    if (TweenStore().walks == 0) TweenStore().tweens.clear();
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : TweenStore().tweens)
        if (!t->dead && t->target.GetAlive()) ++n;
    return n;
}

// For each tween: drop it if its target is gone, add the time step, wait out the delay, capture
// the start value, then set the eased value or complete.
void Tween::Update(float deltaTime, float unscaledDeltaTime) {
    Walk walk;
    auto& list = TweenStore().tweens;
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenData& tw = *list[i];
        if (tw.dead) continue;
        Transform* t = tw.target.GetAlive();
        if (!t) {
            tw.dead = true;  // killed with its target, without a call back
            continue;
        }
        if (tw.paused) continue;
        float step = tw.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (step > 0) tw.elapsed += step;
        if (tw.elapsed < tw.delay) continue;
        if (!tw.started) {
            tw.started = true;
            // Read here and not in Make, so changes made to the target during the delay count.
            tw.from = Current(tw, *t);
        }
        // Time beyond the delay counts at once: delay 0.1, duration 0.3 and elapsed 0.25 give p =
        // 0.5. A zero duration gives 1, which avoids the division and completes the tween in this
        // step.
        float p = tw.duration > 0 ? (tw.elapsed - tw.delay) / tw.duration : 1;
        if (p >= 1) {
            Complete(tw, t);
            continue;
        }
        float k = Evaluate(tw.ease, p);
        // With from 10 and to 20, k = 0.75 gives 17.5; a k of 1.1 overshoots to 21. The exact end
        // value is set by Complete.
        Set(tw, *t, tw.from + (tw.to - tw.from) * k);
    }
}

void Tween::Install() {
    Signal<>& hook = Engine::Get().Hooks(FramePhase::Animation);
    hook.Replace(s_TweenHookId, [] { Tween::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace engine
