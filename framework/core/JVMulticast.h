#pragma once
// A list of delegates called together, with += and -=: a delegate added twice is called twice,
// -= takes off the last matching one, and a call runs the list as it stood when the call began.
#include <vector>

#include "framework/core/JVDelegate.h"

namespace Jova {

template <class Signature>
class JVMulticast;

template <class... A>
class JVMulticast<void(A...)> {
public:
    using Handler = JVDelegate<void(A...)>;

    JVMulticast& operator+=(const Handler& h) {
        if (h) m_Handlers.push_back(h);
        return *this;
    }
    JVMulticast& operator-=(const Handler& h) {
        for (auto it = m_Handlers.rbegin(); it != m_Handlers.rend(); ++it) {
            if (*it == h) {
                m_Handlers.erase(std::next(it).base());
                break;
            }
        }
        return *this;
    }

    bool HasHandlers() const { return !m_Handlers.empty(); }
    std::size_t Count() const { return m_Handlers.size(); }
    void Clear() { m_Handlers.clear(); }

    // In the order added. Handlers may add or remove handlers while running; that changes the
    // next call, not this one.
    void operator()(A... args) const {
        if (m_Handlers.empty()) return;
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& h : snapshot) h(args...);
    }

private:
    std::vector<Handler> m_Handlers;
};

}  // namespace Jova
