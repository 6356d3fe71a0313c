#pragma once
// Messages from the platform's side (dialog answers) to scene objects by name. Any thread may
// post; the main thread delivers them (GameObject::SendMessage) when the dialog manager
// drains the queue, once per frame.
#include <mutex>
#include <string>
#include <vector>

namespace Jova {

class JVNativeMessageQueue {
public:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    static void Post(std::string objectName, std::string method, std::string argument);
    // Sends every message posted so far; one whose object is not found is logged.
    static void Deliver();
    static std::size_t Pending();
    static void Clear();

private:
    static std::mutex& lock();
    static std::vector<Message>& queue();
};

}  // namespace Jova
