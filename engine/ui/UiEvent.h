#pragma once
// A widget's event (a button's click, a slider's value change): listeners added by code, plus
// calls set in data that send a named message (with an optional text argument) to an object
// of the same scene or template, e.g. {"target": "Panel", "method": "CloseView"}.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

struct PersistentCall {
    WeakRef<GameObject> target;
    std::string method;
    std::string argument;
    static void describe(TypeBuilder<PersistentCall>& b) {
        b.Name("PersistentCall").Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
        b.Field("argument", &PersistentCall::argument);
    }
};

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = typename Signal<Args...>::Id;

    Id AddListener(Listener fn) {
        ++m_Count;
        return m_Signal.Add(std::move(fn));
    }
    void RemoveListener(Id id) {
        m_Signal.Remove(id);
        if (m_Count > 0) --m_Count;
    }
    void RemoveAllListeners() {
        m_Signal.Clear();
        m_Count = 0;
    }
    int listenerCount() const { return m_Count; }

    // Code listeners first (in the order added), then the calls from data.
    void Invoke(Args... args) {
        m_Signal(args...);
        std::vector<PersistentCall> calls = persistentCalls;  // a call may change the list
        for (auto& call : calls)
            if (GameObject* go = call.target.GetAlive()) go->SendMessage(call.method, call.argument);
    }

    std::vector<PersistentCall> persistentCalls;

private:
    Signal<Args...> m_Signal;
    int m_Count = 0;
};

// In data an event is its list of calls.
template <class... Args>
struct JsonCodec<UiEvent<Args...>> {
    static const char* Name() { return "event"; }
    static bool Read(const Json& j, UiEvent<Args...>& out, JsonReadContext& ctx) {
        return JsonCodec<std::vector<PersistentCall>>::Read(j, out.persistentCalls, ctx);
    }
    static void Write(const UiEvent<Args...>& v, Json& out) { JsonCodec<std::vector<PersistentCall>>::Write(v.persistentCalls, out); }
};

}  // namespace engine
