// The game's configuration asset and its sprite-atlas registry, over a small assets folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "game/data/InstallData.h"
#include "game/data/LWAtlasManager.h"
#include "game/data/LWConfig.h"

using namespace lockwyn;

namespace {

// The config instance, the atlas registry and the resource root and cache are shared by the whole
// process. They are reset on both sides of a test so that no result depends on which test ran
// before.
class GameDataAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/game/data");
        // Drops what was loaded under the earlier root, so the tests read from the folder just
        // set.
        engine::Resources::UnloadAll();
        InstallData();
        LWAtlasManager::SP().Clear();
        LWConfig::SetSP(nullptr);
    }
    void TearDown() override {
        // The game's singletons let go of their contents before the resources behind them are
        // unloaded.
        LWAtlasManager::SP().Clear();
        LWConfig::SetSP(nullptr);
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(m_OldRoot);
    }
    std::string m_OldRoot;
};

}  // namespace

TEST_F(GameDataAssetsTest, ConfigDefaultsGiveWayToTheAsset) {
    LWConfig defaults;
    EXPECT_EQ(defaults.Type(), LWLevelAddType::NextLevel);
    EXPECT_EQ(defaults.OpenLevelNum(), 3);
    EXPECT_FLOAT_EQ(defaults.LWStageTransitionInterval(), 8.55f);

    // SetUp left the instance null, so this first use is what loads the asset.
    const LWConfig* config = LWConfig::SP();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Type(), LWLevelAddType::FixedNum);
    EXPECT_EQ(config->OpenLevelNum(), 4);
    EXPECT_FLOAT_EQ(config->LWStageTransitionInterval(), 8.55f);  // not in the asset
    EXPECT_EQ(LWConfig::AudioRootPath(), "Sounds/");
    EXPECT_EQ(LWConfig::SP(), config);  // kept
}

TEST_F(GameDataAssetsTest, AMissingConfigIsTriedAgainOnTheNextUse) {
    engine::Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/game/none");
    // The failure isn't remembered. Nothing is reset before the later call; changing the root
    // alone is enough for it to find the asset.
    EXPECT_EQ(LWConfig::SP(), nullptr);
    // Usable without a config: it then answers with a default folder, where the asset gives
    // "Sounds/".
    EXPECT_EQ(LWConfig::AudioRootPath(), "Audio/");
    engine::Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/game/data");
    ASSERT_NE(LWConfig::SP(), nullptr);
    EXPECT_EQ(LWConfig::SP()->OpenLevelNum(), 4);
}

TEST_F(GameDataAssetsTest, SpritesComeFromTheFirstRegisteredAtlas) {
    LWAtlasManager& atlases = LWAtlasManager::SP();
    atlases.LoadAtlas("SpriteAtlas/First");
    atlases.LoadAtlas("SpriteAtlas/Second");
    atlases.LoadAtlas("SpriteAtlas/Missing");  // nothing

    auto first = engine::Resources::Load<engine::SpriteAtlas>("SpriteAtlas/First");
    auto second = engine::Resources::Load<engine::SpriteAtlas>("SpriteAtlas/Second");
    ASSERT_TRUE(first && second);
    // Sprites are compared by pointer, so these checks rely on Load returning the same atlas
    // objects that LoadAtlas registered.
    EXPECT_EQ(atlases.GetSprite("x"), first->GetSprite("x"));
    // Without an atlas name the search goes on past an atlas that lacks the sprite, here from
    // First to Second.
    EXPECT_EQ(atlases.GetSprite("gem"), second->GetSprite("gem"));
    EXPECT_EQ(atlases.GetSprite("nope"), nullptr);

    // By atlas name, never by path.
    EXPECT_EQ(atlases.GetSprite("x", "SecondAtlas"), second->GetSprite("x"));
    // With an atlas name the lookup stays in that atlas; a miss there doesn't fall back to the
    // others.
    EXPECT_EQ(atlases.GetSprite("key", "SecondAtlas"), nullptr);
    EXPECT_EQ(atlases.GetSprite("x", "SpriteAtlas/Second"), nullptr);
    EXPECT_EQ(atlases.GetSprite("x", "Missing"), nullptr);
}

TEST_F(GameDataAssetsTest, ASecondAtlasUnderATakenNameIsReportedAndLeftOut) {
    LWAtlasManager& atlases = LWAtlasManager::SP();
    engine::LogCapture log;
    engine::ContentErrorCollector errors;
    atlases.LoadAtlas("SpriteAtlas/Second");
    atlases.LoadAtlas("SpriteAtlas/Second");  // the same atlas again: already there, quietly
    EXPECT_TRUE(errors.errors().empty());
    // A different file whose atlas carries the name SecondAtlas again. The error gives both the
    // file and the name in conflict.
    atlases.LoadAtlas("SpriteAtlas/SecondAgain");
    ASSERT_EQ(errors.errors().size(), 1u);
    EXPECT_NE(errors.errors()[0].file.find("SecondAgain.json"), std::string::npos);
    EXPECT_NE(errors.errors()[0].message.find("SecondAtlas"), std::string::npos);
    // The refused atlas isn't searched even when no name is given, while the one registered first
    // goes on answering to the name.
    EXPECT_EQ(atlases.GetSprite("rope"), nullptr);
    EXPECT_NE(atlases.GetSprite("gem", "SecondAtlas"), nullptr);
}
