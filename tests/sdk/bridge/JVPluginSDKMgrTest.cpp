// The platform-neutral entry: the null-system error, forwarding to the system, and the listener
// slot that the SDK reads from its own threads.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/bridge/JVPluginSDKMgr.h"

namespace {

// Each forwarded call becomes one line of text in a log that the test owns, so a whole call
// sequence is compared in one check. Tests hand the system to JVPluginSDKMgr's static entry points
// and look at what comes out on the other side: log lines, a channel name, plugin pointers. The
// listener test needs no system, because it works on the listener slot alone.
class ScriptedSystem final : public Jova::JVSystem {
public:
    explicit ScriptedSystem(std::vector<std::string>& log) : m_Log(log) {}
    void InitADS(const std::string& cfg, float scale) override {
        // std::to_string writes a float with six decimals, so a scale of 0.5f is logged as
        // "0.500000".
        m_Log.push_back("InitADS " + cfg + " " + std::to_string(scale));
    }
    void InitAnalysis(const std::string& cfg) override { m_Log.push_back("InitAnalysis " + cfg); }
    void InitOtherSDK(const std::string& cfg) override { m_Log.push_back("InitOtherSDK " + cfg); }
    void ExiteGame() override { m_Log.push_back("ExiteGame"); }
    std::string ChannelName() override { return "store"; }
    Jova::JVADSPlugin* JVADSPlugin() override { return nullptr; }
    Jova::JVAnalysisPlugin* JVAnalysisPlugin() override { return nullptr; }
    // One real plugin beside two null ones shows that the manager hands both kinds of answer
    // through unchanged.
    Jova::JVOtherSDKPlugin* JVOtherSDKPlugin() override { return &m_Other; }

private:
    struct Other final : Jova::JVOtherSDKPlugin {};
    std::vector<std::string>& m_Log;
    Other m_Other;
};

TEST(JVPluginSDKMgr, NullSystemThrowsSystemIsNull) {
    try {
        Jova::JVPluginSDKMgr::Init(nullptr);
        // Reached only when Init returns normally. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "System is Null");
    }
}

TEST(JVPluginSDKMgr, ForwardsToTheSystem) {
    std::vector<std::string> log;
    Jova::JVPluginSDKMgr::Init(std::make_unique<ScriptedSystem>(log));
    Jova::JVPluginSDKMgr::InitADS("a", 0.5f);
    Jova::JVPluginSDKMgr::InitAnalysis("b");
    Jova::JVPluginSDKMgr::InitOtherSDK("c");
    // ScriptedSystem does not override this, so the expected log goes from InitOtherSDK straight
    // to ExiteGame.
    Jova::JVPluginSDKMgr::SetAppPauseOnBackground(true);  // the default does nothing
    Jova::JVPluginSDKMgr::ExiteGame();
    EXPECT_EQ(log, (std::vector<std::string>{"InitADS a 0.500000", "InitAnalysis b", "InitOtherSDK c", "ExiteGame"}));
    EXPECT_EQ(Jova::JVPluginSDKMgr::ChannelName(), "store");
    EXPECT_EQ(Jova::JVPluginSDKMgr::JVADSPlugin(), nullptr);
    // A fatal check, because the next line calls through the pointer.
    ASSERT_NE(Jova::JVPluginSDKMgr::JVOtherSDKPlugin(), nullptr);
    Jova::JVPluginSDKMgr::JVOtherSDKPlugin()->CustomMethod("any", "thing");  // default: nothing
}

TEST(JVPluginSDKMgr, ClearingTheListenerOnlyRemovesTheOneGivenBack) {
    struct Quiet final : Jova::IJVADSListener {
        void onAdLoaded(const std::string&) override {}
        void onAdFailedToLoad(const std::string&, const std::string&) override {}
        void onAdStarted(const std::string&) override {}
        void onAdOpened(const std::string&) override {}
        void onAdClosed(const std::string&) override {}
        void onAdLeftApplication(const std::string&) override {}
        void onAdRewarded(const std::string&, const std::string&, float) override {}
        void onAdCompleted(const std::string&) override {}
    } a, b;
    Jova::JVPluginSDKMgr::SetADSListener(&a);
    Jova::JVPluginSDKMgr::SetADSListener(&b);
    Jova::JVPluginSDKMgr::ClearADSListener(&a);  // a is no longer the listener: b stays
    EXPECT_EQ(Jova::JVPluginSDKMgr::ADSListener(), &b);
    // Clearing b empties the slot, so no pointer to the local listeners outlives the test.
    Jova::JVPluginSDKMgr::ClearADSListener(&b);
    EXPECT_EQ(Jova::JVPluginSDKMgr::ADSListener(), nullptr);
}

}  // namespace
