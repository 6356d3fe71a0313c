#pragma once
// The UI registry: each panel's record (view template, drawing order, link flag) by UI id.
#include <map>

#include "framework/ui/JVUIVo.h"

namespace lockwyn {

class UIConfig {
public:
    // Fills the registry once; a second call changes nothing.
    static void Init();
    // The id's record. An id without one is the caller's mistake: it is logged and an empty
    // record (UIID 0, no Url) answers.
    static const Jova::JVUIVo& GetJVUIVo(int uiid);

    static const std::map<int, Jova::JVUIVo>& UIMaps() { return m_UIMaps; }

private:
    static inline std::map<int, Jova::JVUIVo> m_UIMaps;
};

}  // namespace lockwyn
