// The examples of docs/framework.md do what the page says they do.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "framework/data/TempFolder.h"
#include "engine/platform/Platform.h"
#include "framework/data/JVSaveData.h"

namespace docs {
// Declared by hand, without a header, so these must be kept in step with the definitions; a
// changed return type may still link.
int SchedulerExample();
std::string EventBusExample();
int DeferredJobExample();
std::string TableExample();
std::optional<std::string> SaveExample();
}  // namespace docs

TEST(FrameworkDoc, ExamplesThatNeedNoEngineDoWhatThePageSays) {
    EXPECT_EQ(docs::SchedulerExample(), 603);  // 60 frames, 3 blinks
    EXPECT_EQ(docs::EventBusExample(), "red door");
    EXPECT_EQ(docs::DeferredJobExample(), 1);
    EXPECT_EQ(docs::TableExample(), "attic");

    // Saved data must go to a temporary folder before SaveExample runs, or it would land in
    // whatever path was set before.
    lockwyn_test::TempFolder folder("docs");
    engine::Platform::SetPersistentDataPath(folder.path().string());
    EXPECT_EQ(docs::SaveExample(), std::optional<std::string>(R"({"Level":2})"));
    // The current save holds level 2 while the last good copy still holds level 1, the state one
    // save earlier.
    const auto bak = Jova::JVSaveData::LastGoodPathFor(folder / "Progress.jova");
    EXPECT_EQ(Jova::JVSaveData::ReadFile(bak, Jova::JVBytes{'c', 'o', 'm', '.', 'e', 'x', 'a', 'm', 'p', 'l', 'e', '.',
                                                             'm', 'y', 'g', 'a', 'm', 'e'}),
              std::optional<std::string>(R"({"Level":1})"));
}
