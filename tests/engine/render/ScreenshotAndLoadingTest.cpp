// Screenshots and the bad-input paths of images and project settings.
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonReadContext.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayer.h"

using namespace engine;
using namespace rendertest;
namespace fs = std::filesystem;

namespace {

class ScreenshotAndLoadingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        m_Dir = fs::temp_directory_path() / ("lockwyn-render-" + std::to_string(::getpid()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override {
        fs::remove_all(m_Dir);
        RenderFixture::TearDown();
    }
    fs::path m_Dir;
};

TEST_F(ScreenshotAndLoadingTest, ScreenshotWritesThePngOfWhatWasDrawn) {
    MakeCamera(1, {0, 0, -10}, Color(0, 0, 1, 1));
    MakeSprite("s", Solid(40, 40, kRed), {0, 0, 0});
    Render();
    std::string path = (m_Dir / "shots" / "frame.png").string();  // the folder is made
    EXPECT_EQ(Screenshot::Save(m_Renderer, path), "");
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 200);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    auto at = [&](int x, int y) { return static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x]; };
    EXPECT_EQ(at(100, 100), 0xFFFF0000u);  // the sprite, red
    EXPECT_EQ(at(5, 5), 0xFF0000FFu);      // the camera's background, blue
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotAndLoadingTest, ScreenshotFailureNamesThePath) {
    Render();
    std::ofstream(m_Dir / "file") << "x";
    std::string path = (m_Dir / "file" / "cannot.png").string();  // under a file, not a folder
    std::string error = Screenshot::Save(m_Renderer, path);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path));
    std::string none = Screenshot::Save(nullptr, "x.png");
    EXPECT_NE(none.find("x.png"), std::string::npos);
}

TEST_F(ScreenshotAndLoadingTest, MissingOrDamagedImageAnswersNullWithItsPath) {
    std::string missing = (m_Dir / "missing.png").string();
    std::string damaged = (m_Dir / "damaged.png").string();
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n and then nothing sensible";
    for (const std::string& path : {missing, damaged}) {
        std::string error;
        EXPECT_EQ(Texture::Load(path, error), nullptr);
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_GT(error.size(), path.size() + 2);
    }
}

TEST_F(ScreenshotAndLoadingTest, APngLoadsWithItsPixelsAndDraws) {
    auto tex = Quadrants(8, 8, kRed, kGreen, kBlue, kYellow);
    std::string path = (m_Dir / "q.png").string();
    ASSERT_EQ(IMG_SavePNG(tex->surface(), path.c_str()), 0);
    std::string error;
    auto loaded = Texture::Load(path, error);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->GetPixel(1, 1), kRed);
    EXPECT_EQ(loaded->GetPixel(6, 6), kYellow);
    auto grey = loaded->Greyscale();
    Color32 g = grey->GetPixel(6, 1);  // green: luminance 0.587
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_NEAR(g.r, 150, 1);
    EXPECT_EQ(loaded->Greyscale(), grey);
}

TEST_F(ScreenshotAndLoadingTest, SpriteFieldsReportUnknownSpritesWithFileAndPath) {
    Sprite::SetResolver([](const std::string& path, std::string&) -> std::shared_ptr<Sprite> {
        if (path == "Demo/key") return Sprite::Create(Solid(2, 2, kRed));
        return nullptr;
    });
    LogCapture cap;
    JsonReadContext ctx("Scenes/Demo.json");
    std::shared_ptr<Sprite> s;
    {
        JsonReadContext::Scope at(ctx, std::string("m_Sprite"));
        EXPECT_TRUE(ReadJson(Json("Demo/key"), s, ctx));
        EXPECT_NE(s, nullptr);
        EXPECT_FALSE(ReadJson(Json("Demo/nothing"), s, ctx));
        EXPECT_TRUE(ReadJson(Json(nullptr), s, ctx));
        EXPECT_EQ(s, nullptr);
    }
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_EQ(ctx.errors()[0].file, "Scenes/Demo.json");
    EXPECT_NE(ctx.errors()[0].path.find("m_Sprite"), std::string::npos);
    EXPECT_NE(ctx.errors()[0].message.find("Demo/nothing"), std::string::npos);
    Sprite::SetResolver(nullptr);
}

TEST_F(ScreenshotAndLoadingTest, ProjectSettingsReadTheListsAndReportBadOnes) {
    fs::path good = m_Dir / "ProjectSettings.json";
    std::ofstream(good) << R"({
        // comments are fine
        "sortingLayers": ["Back", "Default", "Front"],
        "tags": ["Untagged", "MainCamera"],
        "layers": ["Default", "", "Items"]
    })";
    EXPECT_TRUE(ProjectSettings::Load(good.string()));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 1);
    EXPECT_EQ(ProjectSettings::NameToLayer("Items"), 2);
    EXPECT_EQ(ProjectSettings::NameToLayer(""), -1);
    EXPECT_TRUE(ProjectSettings::HasTag("MainCamera"));

    LogCapture cap;
    fs::path bad = m_Dir / "Bad.json";
    std::ofstream(bad) << R"({"sortingLayers": ["Default", "Top", "Top", 3]})";
    EXPECT_FALSE(ProjectSettings::Load(bad.string()));
    EXPECT_TRUE(cap.Contains(bad.string()));
    EXPECT_TRUE(cap.Contains("/sortingLayers/3"));
    EXPECT_TRUE(cap.Contains("\"Top\" is listed twice"));

    cap.Clear();
    std::ofstream(bad) << "{ not json";
    EXPECT_FALSE(ProjectSettings::Load(bad.string()));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains(bad.string()));
    EXPECT_EQ(ProjectSettings::sortingLayers(), std::vector<std::string>{"Default"});
}

TEST(ProjectAssets, TheProjectSettingsFileHoldsTheGamesSortingLayers) {
    LogCapture cap;
    ASSERT_TRUE(ProjectSettings::Load(std::string(LOCKWYN_ASSETS_DIR) + "/ProjectSettings.json"));
    for (const char* name : {"Default", "Background", "Scene", "Item", "Drag", "JVUILayer", "Top"})
        EXPECT_TRUE(SortingLayer::Exists(name)) << name;
    EXPECT_GT(SortingLayer::GetLayerValueFromName("JVUILayer"), SortingLayer::GetLayerValueFromName("Drag"));
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Background"), 0);
    EXPECT_TRUE(ProjectSettings::HasTag("MainCamera"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
    ProjectSettings::Reset();
}

}  // namespace
