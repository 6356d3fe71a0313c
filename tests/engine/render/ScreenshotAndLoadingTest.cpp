// Screenshots and the bad-input paths of images and project settings.
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonReadContext.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayer.h"

using namespace engine;
using namespace rendertest;
namespace fs = std::filesystem;

namespace {

// Takes images and settings through the disk and back: frames saved as PNG, textures loaded from
// good and broken files, sprite fields read from JSON, and project settings with their content
// limits. A test writes its input into m_Dir, calls the loader, and judges failure by the returned
// message, the errors in the read context or the captured log. Settings and limits are static, so
// TearDown puts them back; the last test stands outside the fixture and resets them itself.
class ScreenshotAndLoadingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process id keeps two runs at the same time apart. Tests within one process share the
        // name, which is why TearDown removes the folder.
        m_Dir = fs::temp_directory_path() / ("lockwyn-render-" + std::to_string(::getpid()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override {
        ContentLimits::Reset();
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
    // The camera shows 2 units over 200 pixels, so the 40-pixel sprite covers 80 to 119 both ways.
    EXPECT_EQ(at(100, 100), 0xFFFF0000u);  // the sprite, red
    EXPECT_EQ(at(5, 5), 0xFF0000FFu);      // the camera's background, blue
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotAndLoadingTest, ScreenshotFailureNamesThePath) {
    Render();
    // The temporary stream closes at the end of the statement, so the file exists before Save
    // tries to use it as a folder.
    std::ofstream(m_Dir / "file") << "x";
    std::string path = (m_Dir / "file" / "cannot.png").string();  // under a file, not a folder
    std::string error = Screenshot::Save(m_Renderer, path);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path));
    // Without a renderer there is nothing to read, and that too must come back as a message with
    // the path, not as a crash.
    std::string none = Screenshot::Save(nullptr, "x.png");
    EXPECT_NE(none.find("x.png"), std::string::npos);
}

TEST_F(ScreenshotAndLoadingTest, MissingOrDamagedImageAnswersNullWithItsPath) {
    std::string missing = (m_Dir / "missing.png").string();
    std::string damaged = (m_Dir / "damaged.png").string();
    // Only the PNG signature is genuine, so the file passes for a PNG at first sight and fails on
    // what follows.
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n and then nothing sensible";
    for (const std::string& path : {missing, damaged}) {
        std::string error;
        EXPECT_EQ(Texture::Load(path, error), nullptr);
        // rfind with position 0 can match only at the start, so the message must begin with the
        // path; the next check asks for a reason after it.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_GT(error.size(), path.size() + 2);
    }
}

TEST_F(ScreenshotAndLoadingTest, ImagesAreJudgedByTheirHeaderBeforeDecoding) {
    // Builds the first 33 bytes of a PNG: 8 of signature, 8 for the length and type of the IHDR
    // chunk, 8 for width and height, and 9 for the rest of the chunk and its CRC. That is enough
    // to state a size without any pixels behind it.
    auto header = [](std::uint32_t w, std::uint32_t h) {
        std::string s = "\x89PNG\r\n\x1a\n";
        // The length is given because the literal begins with zero bytes, which would otherwise
        // end the string at once.
        s += std::string("\0\0\0\x0dIHDR", 8);
        // PNG stores numbers with the high byte first: 60000 becomes 00 00 EA 60.
        for (std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xFF);
        s += std::string("\x08\x06\0\0\0\0\0\0\0", 9);  // RGBA 8 bits, no real CRC or data
        return s;
    };
    auto tex = Quadrants(8, 8, kRed, kGreen, kBlue, kYellow);
    std::string small = (m_Dir / "small.png").string();
    ASSERT_EQ(IMG_SavePNG(tex->surface(), small.c_str()), 0);
    struct Case {
        std::string name, bytes, reason;
    };
    // 60000 * 60000 is 3,600,000,000, more than a signed 32-bit int holds. The wide case needs its
    // width kept unsigned, and an image with no columns is refused too.
    const std::vector<Case> cases = {
        {"huge.png", header(60000, 60000), "claims 60000x60000 pixels, above the limit of 67108864"},
        {"wide.png", header(0xFFFFFFFFu, 1), "claims 4294967295x1 pixels"},
        {"empty.png", header(0, 5), "claims 0x5 pixels"},
        {"bitmap.png", "BM" + std::string(60, '\0'), "not a PNG image"},
        {"short.png", "\x89PNG", "not a PNG image"},
    };
    for (const Case& c : cases) {
        std::string path = (m_Dir / c.name).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_EQ(Texture::Load(path, error), nullptr) << c.name;
        // Holds exactly when the message starts with the path and a colon and a space.
        EXPECT_EQ(error, path + ": " + error.substr(path.size() + 2)) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Both limits are settings.
    std::string error;
    // The small image has 8 * 8 = 64 pixels, one more than this allows.
    ContentLimits::Get().imagePixels = 63;
    EXPECT_EQ(Texture::Load(small, error), nullptr);
    EXPECT_NE(error.find("claims 8x8 pixels, above the limit of 63"), std::string::npos) << error;
    ContentLimits::Get().imagePixels = 64;
    // 64 pixels are not above a limit of 64, so the file size is left as the only reason to
    // refuse.
    ContentLimits::Get().imageFileBytes = 10;
    EXPECT_EQ(Texture::Load(small, error), nullptr);
    EXPECT_NE(error.find("contentLimits.imageFileBytes"), std::string::npos) << error;
    ContentLimits::Reset();
    // The same file loads under the default limits, which shows that the limits alone caused the
    // refusals.
    EXPECT_NE(Texture::Load(small, error), nullptr);
}

TEST_F(ScreenshotAndLoadingTest, APngLoadsWithItsPixelsAndDraws) {
    auto tex = Quadrants(8, 8, kRed, kGreen, kBlue, kYellow);
    std::string path = (m_Dir / "q.png").string();
    ASSERT_EQ(IMG_SavePNG(tex->surface(), path.c_str()), 0);
    std::string error;
    auto loaded = Texture::Load(path, error);
    ASSERT_NE(loaded, nullptr) << error;
    // Rows count from the top here: (1, 1) lies in the top-left quadrant and (6, 6) in the
    // bottom-right one.
    EXPECT_EQ(loaded->GetPixel(1, 1), kRed);
    EXPECT_EQ(loaded->GetPixel(6, 6), kYellow);
    auto grey = loaded->Greyscale();
    Color32 g = grey->GetPixel(6, 1);  // green: luminance 0.587
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // 0.587 * 255 is 149.7; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(g.r, 150, 1);
    // A second call must answer the same texture, not a new conversion.
    EXPECT_EQ(loaded->Greyscale(), grey);
}

TEST_F(ScreenshotAndLoadingTest, SpriteFieldsReportUnknownSpritesWithFileAndPath) {
    // The resolver is static, so it is taken away again at the end of the test. For an unknown
    // path it answers null and writes no reason of its own.
    Sprite::SetResolver([](const std::string& path, std::string&) -> std::shared_ptr<Sprite> {
        if (path == "Demo/key") return Sprite::Create(Solid(2, 2, kRed));
        return nullptr;
    });
    LogCapture cap;
    JsonReadContext ctx("Scenes/Demo.json");
    std::shared_ptr<Sprite> s;
    {
        // The field name is part of the reported path only while this scope lives.
        JsonReadContext::Scope at(ctx, std::string("m_Sprite"));
        EXPECT_TRUE(ReadJson(Json("Demo/key"), s, ctx));
        EXPECT_NE(s, nullptr);
        EXPECT_FALSE(ReadJson(Json("Demo/nothing"), s, ctx));
        // A JSON null is a valid way to say "no sprite": the read succeeds, leaves s empty and
        // adds no error.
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
    // Values count from Default, not from the start of the list: Back is -1, Default 0 and Front
    // 1.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 1);
    // The unnamed slot keeps its place, so Items stays at index 2.
    EXPECT_EQ(ProjectSettings::NameToLayer("Items"), 2);
    // An empty name is not found, even though the list holds an empty entry.
    EXPECT_EQ(ProjectSettings::NameToLayer(""), -1);
    EXPECT_TRUE(ProjectSettings::HasTag("MainCamera"));

    LogCapture cap;
    fs::path bad = m_Dir / "Bad.json";
    // Holds two mistakes, a repeated name and a number at index 3; one load must report both.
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
    // The failed load leaves the bare default list, not the layers of the good file read earlier.
    EXPECT_EQ(ProjectSettings::sortingLayers(), std::vector<std::string>{"Default"});
}

TEST_F(ScreenshotAndLoadingTest, ProjectSettingsSetTheContentLimits) {
    fs::path file = m_Dir / "ProjectSettings.json";
    std::ofstream(file) << R"({"contentLimits": {"jsonDepth": 32, "imagePixels": 1000000, "excerptLength": 40}})";
    EXPECT_TRUE(ProjectSettings::Load(file.string()));
    EXPECT_EQ(ContentLimits::Get().jsonDepth, 32);
    EXPECT_EQ(ContentLimits::Get().imagePixels, 1000000u);
    EXPECT_EQ(ContentLimits::Get().excerptLength, 40u);
    EXPECT_EQ(ContentLimits::Get().objectDepth, ContentLimits{}.objectDepth);

    LogCapture cap;
    std::ofstream(file) << R"({"contentLimits": {"jsonDepth": 0, "objectDepth": -3, "templateObjects": 5, "depth": 9}})";
    EXPECT_FALSE(ProjectSettings::Load(file.string()));
    EXPECT_TRUE(cap.Contains("/contentLimits/jsonDepth: expected a whole number above 0"));
    EXPECT_TRUE(cap.Contains("/contentLimits/objectDepth"));
    EXPECT_TRUE(cap.Contains("/contentLimits/depth: unknown limit \"depth\""));
    // 256 and not the 32 set by the first load: a load starts from the defaults, not from the
    // previous values.
    EXPECT_EQ(ContentLimits::Get().jsonDepth, 256);  // bad values keep the defaults
    // A good value beside bad ones is still taken, although Load answers false.
    EXPECT_EQ(ContentLimits::Get().templateObjects, 5u);
    // Resetting the project settings resets the content limits with them.
    ProjectSettings::Reset();
    EXPECT_EQ(ContentLimits::Get().templateObjects, ContentLimits{}.templateObjects);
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
