/*
 * Hands messages from any thread to the thread that calls Deliver, through one vector guarded by
 * one mutex. Post appends, and Deliver empties the vector in a single swap before sending.
 */
#include "framework/ui/dialog/JVNativeMessageQueue.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace Jova {

std::mutex& JVNativeMessageQueue::lock() {
    static auto& m = *new std::mutex();  // never freed (static teardown)
    return m;
}

// The caller must hold lock() while it uses the result.
std::vector<JVNativeMessageQueue::Message>& JVNativeMessageQueue::queue() {
    static auto& q = *new std::vector<Message>();  // never freed (static teardown)
    return q;
}

void JVNativeMessageQueue::Post(std::string objectName, std::string method, std::string argument) {
    std::lock_guard<std::mutex> guard(lock());
    queue().push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JVNativeMessageQueue::Deliver() {
    std::vector<Message> due;
    {
        std::lock_guard<std::mutex> guard(lock());
        // Sending happens after the lock is released: the mutex is not recursive, so a receiver
        // that posts would deadlock. With A and B queued, a C posted by A's receiver waits for the
        // next Deliver.
        due.swap(queue());
    }
    for (const Message& m : due) {
        engine::GameObject* target = engine::GameObject::Find(m.objectName);
        if (!target || !target->SendMessage(m.method, m.argument))
            engine::Log::Warning("native message " + m.method + "(" + m.argument + ") to \"" + m.objectName +
                                 "\": no object of that name takes it");
    }
}

std::size_t JVNativeMessageQueue::Pending() {
    std::lock_guard<std::mutex> guard(lock());
    return queue().size();
}

// Empties only what is still queued; a batch that Deliver has already taken out is sent
// regardless.
void JVNativeMessageQueue::Clear() {
    std::lock_guard<std::mutex> guard(lock());
    queue().clear();
}

}  // namespace Jova
