#pragma once
// Boxed event arguments: each tag fixes how many there are, their order and their kinds, and a
// callback reads them by position. A scene object or component travels as a weak reference (it
// reads null once freed); any other record travels as shared data of its exact type.
//
//   bus.ExecuteEvent("DeleteItem", {itemId, true});
//   void onDeleteItem(std::string_view, const JVEventArgs& a) { int id = a.Int(0); bool all = a.Bool(1); }
//
// Reading a position that was not sent, or as the wrong kind, logs an error naming the position
// and gives the kind's empty value (0, false, "", null).
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/object/Object.h"

namespace Jova {

class JVEventArg {
public:
    enum class Kind : std::uint8_t { Null, Int, Bool, Float, String, Object, Data };

    JVEventArg() = default;
    JVEventArg(std::nullptr_t) {}
    template <class T>
        requires std::same_as<T, bool>
    JVEventArg(T v) : m_Value(v) {}
    template <class T>
        requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>
    JVEventArg(T v) : m_Value(static_cast<int>(v)) {}
    template <class T>
        requires std::floating_point<T>
    JVEventArg(T v) : m_Value(static_cast<float>(v)) {}
    JVEventArg(const char* s) : m_Value(std::string(s ? s : "")) {}
    JVEventArg(std::string s) : m_Value(std::move(s)) {}
    JVEventArg(std::string_view s) : m_Value(std::string(s)) {}
    template <class T>
        requires std::derived_from<T, engine::Object>
    JVEventArg(const T* object) : m_Value(engine::WeakRef<engine::Object>(static_cast<const engine::Object*>(object))) {}
    template <class T>
        requires std::derived_from<T, engine::Object>
    JVEventArg(const engine::WeakRef<T>& object) : m_Value(engine::WeakRef<engine::Object>(object)) {}
    template <class T>
        requires(!std::derived_from<T, engine::Object>)
    JVEventArg(std::shared_ptr<T> data) : m_Value(DataRef{std::move(data), &typeid(T)}) {}

    Kind kind() const { return static_cast<Kind>(m_Value.index()); }
    bool IsNull() const;  // Null, or an object or data reference that reads empty

    int AsInt() const;
    bool AsBool() const;
    float AsFloat() const;
    const std::string& AsString() const;
    engine::Object* AsObject() const;
    template <class T>
    T* AsObject() const {
        return dynamic_cast<T*>(AsObject());
    }
    // The shared record when it was sent as exactly T, else null.
    template <class T>
    std::shared_ptr<T> AsData() const {
        const DataRef* d = data(typeid(T));
        return d ? std::static_pointer_cast<T>(d->value) : nullptr;
    }

    static const char* KindName(Kind kind);

private:
    friend class JVEventArgs;
    struct DataRef {
        std::shared_ptr<void> value;
        const std::type_info* type = nullptr;
    };
    const DataRef* data(const std::type_info& wanted) const;
    void wrongKind(Kind wanted) const;

    // Alternative order matches Kind.
    std::variant<std::monostate, int, bool, float, std::string, engine::WeakRef<engine::Object>, DataRef> m_Value;
};

class JVEventArgs {
public:
    static constexpr std::size_t InlineCapacity = 4;

    JVEventArgs() = default;
    JVEventArgs(std::initializer_list<JVEventArg> args);

    std::size_t Count() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    void Push(JVEventArg arg);

    // Out of range: logs an error and gives a null argument.
    const JVEventArg& operator[](std::size_t index) const;

    int Int(std::size_t index) const;
    bool Bool(std::size_t index) const;
    float Float(std::size_t index) const;
    const std::string& String(std::size_t index) const;
    // The object when it is still alive and is a T; null for a null argument.
    template <class T = engine::Object>
    T* Object(std::size_t index) const {
        return dynamic_cast<T*>(objectAt(index));
    }
    template <class T>
    std::shared_ptr<T> Data(std::size_t index) const {
        return std::static_pointer_cast<T>(dataAt(index, typeid(T)));
    }

    // The shared empty argument list.
    static const JVEventArgs& None();

private:
    const JVEventArg& at(std::size_t index) const;
    const JVEventArg* typed(std::size_t index, JVEventArg::Kind wanted) const;
    engine::Object* objectAt(std::size_t index) const;
    std::shared_ptr<void> dataAt(std::size_t index, const std::type_info& wanted) const;

    std::array<JVEventArg, InlineCapacity> m_Inline;
    std::vector<JVEventArg> m_Overflow;  // every argument once there are more than InlineCapacity
    std::size_t m_Count = 0;
};

}  // namespace Jova
