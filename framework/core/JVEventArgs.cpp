/*
 * Stores and reads back the boxed arguments of an event. Push fills a small inline array and moves
 * everything to a vector once that is full, so at() has to pick the right store from the count.
 * The typed readers go through at() and typed(), which log a missing position or a wrong kind and
 * let the reader fall back to an empty value. Object and data readers first let a sent null
 * through without an error, and data records must also match their exact type.
 */
#include "framework/core/JVEventArgs.h"

#include "engine/core/Log.h"

namespace Jova {

namespace {
// Readers hand these two out by reference on failure, so they need static lifetime.
const JVEventArg kNullArg;
const std::string kEmptyString;
}  // namespace

const char* JVEventArg::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Int: return "an int";
        case Kind::Bool: return "a bool";
        case Kind::Float: return "a float";
        case Kind::String: return "a string";
        case Kind::Object: return "an object";
        case Kind::Data: return "a data record";
    }
    return "?";
}

void JVEventArg::wrongKind(Kind wanted) const {
    engine::Log::Error(std::string("JVEventArgs: argument is ") + KindName(kind()) + ", read as " +
                       KindName(wanted));
}

bool JVEventArg::IsNull() const {
    switch (kind()) {
        case Kind::Null: return true;
        // A weak reference or data pointer can be empty although the kind is not Null; an empty
        // string or a zero still counts as a value.
        case Kind::Object: return std::get<engine::WeakRef<engine::Object>>(m_Value).IsEmpty();
        case Kind::Data: return std::get<DataRef>(m_Value).value == nullptr;
        default: return false;
    }
}

int JVEventArg::AsInt() const {
    // Kinds are never converted: an argument sent as 1 is an int, and AsFloat on it logs an error
    // and gives 0.
    if (const int* v = std::get_if<int>(&m_Value)) return *v;
    wrongKind(Kind::Int);
    return 0;
}

bool JVEventArg::AsBool() const {
    if (const bool* v = std::get_if<bool>(&m_Value)) return *v;
    wrongKind(Kind::Bool);
    return false;
}

float JVEventArg::AsFloat() const {
    if (const float* v = std::get_if<float>(&m_Value)) return *v;
    wrongKind(Kind::Float);
    return 0;
}

const std::string& JVEventArg::AsString() const {
    if (const std::string* v = std::get_if<std::string>(&m_Value)) return *v;
    wrongKind(Kind::String);
    return kEmptyString;
}

engine::Object* JVEventArg::AsObject() const {
    if (const auto* v = std::get_if<engine::WeakRef<engine::Object>>(&m_Value)) return v->Get();
    if (kind() != Kind::Null) wrongKind(Kind::Object);  // null stands for "no object"
    return nullptr;
}

const JVEventArg::DataRef* JVEventArg::data(const std::type_info& wanted) const {
    if (const DataRef* d = std::get_if<DataRef>(&m_Value)) {
        // The value is held as shared_ptr<void> and cast back statically, so only the exact type
        // sent is accepted; asking for a base class of it fails.
        if (d->type && *d->type == wanted) return d;
        engine::Log::Error(std::string("JVEventArgs: data record is ") + (d->type ? d->type->name() : "?") +
                           ", read as " + wanted.name());
        return nullptr;
    }
    if (kind() != Kind::Null) wrongKind(Kind::Data);
    return nullptr;
}

JVEventArgs::JVEventArgs(std::initializer_list<JVEventArg> args) {
    for (const JVEventArg& a : args) Push(a);
}

void JVEventArgs::Push(JVEventArg arg) {
    if (m_Count < InlineCapacity) {
        m_Inline[m_Count++] = std::move(arg);
        return;
    }
    // The fifth Push moves the four inline arguments into the vector, with room reserved for
    // eight, then appends its own. From then on the inline slots hold moved-from values and must
    // not be read.
    if (m_Count == InlineCapacity) {
        m_Overflow.reserve(InlineCapacity * 2);
        for (JVEventArg& a : m_Inline) m_Overflow.push_back(std::move(a));
    }
    m_Overflow.push_back(std::move(arg));
    ++m_Count;
}

// The reference points into this list's storage, so a later Push may invalidate it.
const JVEventArg& JVEventArgs::at(std::size_t index) const {
    if (index >= m_Count) {
        engine::Log::Error("JVEventArgs: argument " + std::to_string(index) + " was not sent (" +
                           std::to_string(m_Count) + " given)");
        return kNullArg;
    }
    return m_Count > InlineCapacity ? m_Overflow[index] : m_Inline[index];
}

const JVEventArg* JVEventArgs::typed(std::size_t index, JVEventArg::Kind wanted) const {
    const JVEventArg& a = at(index);
    if (a.kind() == wanted) return &a;
    // A position out of range was already logged by at(), so only a wrong kind is reported here.
    if (index < m_Count) {
        engine::Log::Error("JVEventArgs: argument " + std::to_string(index) + " is " +
                           JVEventArg::KindName(a.kind()) + ", read as " + JVEventArg::KindName(wanted));
    }
    return nullptr;
}

int JVEventArgs::Int(std::size_t index) const {
    const JVEventArg* a = typed(index, JVEventArg::Kind::Int);
    return a ? a->AsInt() : 0;
}

bool JVEventArgs::Bool(std::size_t index) const {
    const JVEventArg* a = typed(index, JVEventArg::Kind::Bool);
    return a ? a->AsBool() : false;
}

float JVEventArgs::Float(std::size_t index) const {
    const JVEventArg* a = typed(index, JVEventArg::Kind::Float);
    return a ? a->AsFloat() : 0.0f;
}

const std::string& JVEventArgs::String(std::size_t index) const {
    const JVEventArg* a = typed(index, JVEventArg::Kind::String);
    return a ? a->AsString() : kEmptyString;
}

engine::Object* JVEventArgs::objectAt(std::size_t index) const {
    // The range check matters because at() answers a Null argument for a missing position too;
    // without it, an argument that was never sent would pass silently as a sent null.
    if (index < m_Count && at(index).kind() == JVEventArg::Kind::Null) return nullptr;
    const JVEventArg* a = typed(index, JVEventArg::Kind::Object);
    return a ? a->AsObject() : nullptr;
}

std::shared_ptr<void> JVEventArgs::dataAt(std::size_t index, const std::type_info& wanted) const {
    if (index < m_Count && at(index).kind() == JVEventArg::Kind::Null) return nullptr;
    const JVEventArg* a = typed(index, JVEventArg::Kind::Data);
    if (!a) return nullptr;
    const JVEventArg::DataRef* d = a->data(wanted);
    return d ? d->value : nullptr;
}

const JVEventArg& JVEventArgs::operator[](std::size_t index) const { return at(index); }

const JVEventArgs& JVEventArgs::None() {
    // Built on first use and shared by const reference, so posting without arguments constructs no
    // list.
    static const JVEventArgs none;
    return none;
}

}  // namespace Jova
