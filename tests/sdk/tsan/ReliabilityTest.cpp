// The reliability figure: 10^5 ad events from 4 SDK threads into the ad manager while the main
// thread runs frames. ThreadSanitizer reports any race; every reward must reach its unit
// exactly once, on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "sdk/ads/AdsTestKit.h"
#include "sdk/ads/JVBannerUnit.h"
#include "sdk/ads/JVInterstitialUnit.h"
#include "sdk/ads/JVRewardedvideoUnit.h"

namespace lockwyn_test {
namespace {

// A rewarded unit that remembers every reward it got and the thread it came on.
class TaggedRewardUnit final : public Jova::JVAdsUnit {
public:
    explicit TaggedRewardUnit(std::string id) : JVAdsUnit(std::move(id), true) {}
    void onAdRewarded(const std::string& type) override {
        tags.push_back(type);
        threads.insert(std::this_thread::get_id());
    }
    std::vector<std::string> tags;
    std::set<std::thread::id> threads;
};

constexpr int kThreads = 4;
constexpr int kEventsPerThread = 25000;  // 10^5 in all
constexpr int kCycle = 10;               // events per round, of which one tagged reward

TEST_F(AdsTest, HundredThousandEventsFromFourThreadsEveryRewardOnceOnTheMainThread) {
    auto list = GameUnits(/*gate*/ 1.0f);
    std::vector<TaggedRewardUnit*> tagged;
    for (int i = 0; i < kThreads; ++i) {
        auto unit = std::make_unique<TaggedRewardUnit>("rv" + std::to_string(i));
        tagged.push_back(unit.get());
        list.push_back(std::move(unit));
    }
    manager->Init(std::move(list), "cfg", 1);
    sdk->ads.ready["interstitial"] = true;

    std::atomic<int> running{kThreads};
    std::vector<std::thread> sdkThreads;
    for (int t = 0; t < kThreads; ++t) {
        sdkThreads.emplace_back([&, t] {
            Jova::IJVADSListener* l = Jova::JVPluginSDKMgr::ADSListener();
            const std::string mine = "rv" + std::to_string(t);
            for (int n = 0; n < kEventsPerThread; ++n) {
                switch (n % kCycle) {
                    case 0: l->onAdRewarded(mine, "complete#" + std::to_string(n), 1); break;
                    case 1: l->onAdFailedToLoad("banner", "no fill"); break;
                    case 2: l->onAdLoaded("banner"); break;
                    case 3: l->onAdOpened("interstitial"); break;
                    case 4: l->onAdClosed("interstitial"); break;
                    case 5: l->onAdStarted("rewardedvideo"); break;
                    case 6: l->onAdRewarded("rewardedvideo", n % 20 == 6 ? "complete" : "skipped", 1); break;
                    case 7: l->onAdClosed("rewardedvideo"); break;
                    case 8: l->onAdCompleted("rect"); break;
                    case 9: l->onAdLeftApplication("unknown-unit"); break;
                }
            }
            running.fetch_sub(1);
        });
    }
    // The main thread keeps running frames while the SDK threads deliver.
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (running.load() > 0 || Jova::Loom::PendingCount() > 0) {
        Frame(0.05f);
        ++frames;
    }
    for (auto& t : sdkThreads) t.join();
    Frame(0.05f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const int taggedPerThread = kEventsPerThread / kCycle;
    for (int t = 0; t < kThreads; ++t) {
        const auto& tags = tagged[t]->tags;
        ASSERT_EQ(tags.size(), static_cast<std::size_t>(taggedPerThread)) << "rv" << t;
        // Exactly once each, and in the order that thread sent them.
        for (int k = 0; k < taggedPerThread; ++k) ASSERT_EQ(tags[k], "complete#" + std::to_string(k * kCycle));
        EXPECT_EQ(tagged[t]->threads, std::set<std::thread::id>{std::this_thread::get_id()});
    }
    const int rewardedPerThread = kEventsPerThread / kCycle;
    ASSERT_EQ(rewards.size(), static_cast<std::size_t>(kThreads * rewardedPerThread));
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), true), kThreads * rewardedPerThread / 2);

    std::cout << "[ reliability ] " << kThreads * kEventsPerThread << " ad events from " << kThreads
              << " threads; " << kThreads * taggedPerThread + static_cast<int>(rewards.size())
              << " rewards, each delivered once on the main thread, in " << frames << " frames, " << seconds
              << " s under ThreadSanitizer\n";
}

}  // namespace
}  // namespace lockwyn_test
