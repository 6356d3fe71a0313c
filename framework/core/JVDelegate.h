#pragma once
// A callback that can be compared: (bound object, function). Two delegates are equal when they
// name the same function bound to the same object, which is how the scheduler and the event bus
// find a registration again. Calling one is two indirections and allocates nothing; the delegate
// never owns what it is bound to.
//
//   JVLoopHandler h = JVLoopHandler::Of<&Bag::update>(this);   // member function
//   JVLoopHandler f = JVLoopHandler::Of<&freeFunction>();        // free or static function
//   JVLoopHandler l = JVLoopHandler::Functor(&m_Lambda);        // callable the caller keeps alive
//
// A delegate bound to a scene object or component knows when that object has been freed: it then
// reads as not alive and calling it does nothing.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/object/Object.h"

namespace Jova {

namespace detail {
template <class M>
struct MemberFunctionClass;
template <class R, class K, class... P>
struct MemberFunctionClass<R (K::*)(P...)> { using type = K; };
template <class R, class K, class... P>
struct MemberFunctionClass<R (K::*)(P...) const> { using type = const K; };
template <class R, class K, class... P>
struct MemberFunctionClass<R (K::*)(P...) noexcept> { using type = K; };
template <class R, class K, class... P>
struct MemberFunctionClass<R (K::*)(P...) const noexcept> { using type = const K; };
}  // namespace detail

template <class Signature>
class JVDelegate;

template <class... A>
class JVDelegate<void(A...)> {
public:
    JVDelegate() = default;
    JVDelegate(std::nullptr_t) {}

    template <auto Method, class C>
        requires std::is_member_function_pointer_v<decltype(Method)>
    static JVDelegate Of(C* object) {
        // Always bind through the class that declares the method, so binding via a derived
        // pointer gives the same identity.
        using K = typename detail::MemberFunctionClass<decltype(Method)>::type;
        K* declared = object;
        JVDelegate d;
        d.m_Object = const_cast<void*>(static_cast<const void*>(declared));
        d.m_Thunk = &memberThunk<Method, K>;
        d.watch(object);
        return d;
    }

    template <auto Function>
        requires(!std::is_member_function_pointer_v<decltype(Function)>)
    static JVDelegate Of() {
        JVDelegate d;
        d.m_Thunk = &functionThunk<Function>;
        return d;
    }

    template <class F>
    static JVDelegate Functor(F* callable) {
        JVDelegate d;
        d.m_Object = const_cast<void*>(static_cast<const void*>(callable));
        d.m_Thunk = &functorThunk<F>;
        d.watch(callable);
        return d;
    }

    // Calls the function unless the bound scene object is gone; returns whether it was called.
    bool TryInvoke(A... args) const {
        if (!m_Thunk) return false;
        void* object = m_Object;
        if (m_Watch.WasSet()) {
            // The object comes from the live lookup, never from the stored address: that one
            // may be freed, and the call must not be reachable through it (which GCC's
            // use-after-free analysis rightly flagged once the thunk was inlined).
            engine::Object* live = m_Watch.Get();
            if (!live) return false;
            object = static_cast<char*>(static_cast<void*>(live)) + m_WatchOffset;
        }
        m_Thunk(object, args...);
        return true;
    }
    void operator()(A... args) const { TryInvoke(args...); }
    // Just the call, without the life check: what a tight per-frame loop keeps.
    class Call {
    public:
        void operator()(A... args) const { m_Thunk(m_Object, args...); }

    private:
        friend class JVDelegate;
        void* m_Object = nullptr;
        void (*m_Thunk)(void*, A...) = nullptr;
    };
    Call Unchecked() const {
        Call c;
        c.m_Object = m_Object;
        c.m_Thunk = m_Thunk;
        return c;
    }
    // Bound to a scene object or component, whose life is checked on every call.
    bool WatchesLife() const { return m_Watch.WasSet(); }

    bool IsAlive() const { return m_Watch.WasSet() ? m_Watch.Get() != nullptr : m_Thunk != nullptr; }
    explicit operator bool() const { return m_Thunk != nullptr; }
    const void* Object() const { return m_Object; }

    bool operator==(const JVDelegate& o) const { return m_Object == o.m_Object && m_Thunk == o.m_Thunk; }
    bool operator==(std::nullptr_t) const { return m_Thunk == nullptr; }

private:
    using Thunk = void (*)(void*, A...);

    template <auto Method, class K>
    static void memberThunk(void* object, A... args) {
        (static_cast<K*>(object)->*Method)(args...);
    }
    template <auto Function>
    static void functionThunk(void*, A... args) {
        Function(args...);
    }
    template <class F>
    static void functorThunk(void* object, A... args) {
        (*static_cast<F*>(object))(args...);
    }

    template <class C>
    void watch(const C* object) {
        if constexpr (std::derived_from<C, engine::Object>) {
            m_Watch = engine::WeakRef<engine::Object>(object);
            // Where the bound class sits inside the object, for rebuilding the bound address.
            const auto* base = static_cast<const engine::Object*>(object);
            m_WatchOffset = static_cast<const char*>(m_Object) - reinterpret_cast<const char*>(base);
        }
    }

    void* m_Object = nullptr;
    Thunk m_Thunk = nullptr;
    engine::WeakRef<engine::Object> m_Watch;  // set when bound to a scene object or component
    std::ptrdiff_t m_WatchOffset = 0;         // m_Object minus the watched object's address
};

}  // namespace Jova
