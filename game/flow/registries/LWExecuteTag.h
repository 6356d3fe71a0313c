#pragma once

namespace lockwyn {

// Tags of the deferred jobs (JVExecuteMgr); TagMaxNum is the number of slots.
class LWExecuteTag {
public:
    static constexpr int SaveUserData = 0;
    static constexpr int TagMaxNum = 1;
};

}  // namespace lockwyn
