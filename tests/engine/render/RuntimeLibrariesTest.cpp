// SDL2_image and SDL2_ttf are loaded at run time through function tables.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageLibrary.h"
#include "engine/render/TtfLibrary.h"

using namespace engine;

// Checks that the function tables for SDL2_image and SDL2_ttf are filled when the libraries load
// and stay empty when they don't. The first test goes through Get, which hands out one shared
// table; the second passes its own local tables to LoadFrom and reads the reason from the error
// string.
TEST(RenderRuntimeLibraries, InstalledLibrariesFillEveryFunction) {
    const ImageLibrary* image = ImageLibrary::Get();
    ASSERT_NE(image, nullptr) << ImageLibrary::Error();
    EXPECT_TRUE(image->Load && image->SavePNG && image->SaveJPG);

    const TtfLibrary* ttf = TtfLibrary::Get();
    ASSERT_NE(ttf, nullptr) << TtfLibrary::Error();
    EXPECT_TRUE(ttf->OpenFontRW && ttf->CloseFont && ttf->SetFontStyle && ttf->SetFontHinting && ttf->FontAscent &&
                ttf->FontDescent && ttf->FontLineSkip && ttf->GlyphIsProvided32 && ttf->GlyphMetrics32 &&
                ttf->SizeUTF8 && ttf->RenderUTF8_Blended);
    EXPECT_EQ(ImageLibrary::Get(), image);  // loaded once
}

TEST(RenderRuntimeLibraries, UnusableLibraryNamesTheFileAndLeavesAnEmptyTable) {
    struct Case {
        const char* file;
        const char* imageReason;
        const char* ttfReason;
    };
    // SDL2 itself loads but holds neither library's functions.
    for (Case c : {Case{"libno-such-image.so.0", "can't load libno-such-image.so.0", "can't load libno-such-image.so.0"},
                   Case{"libSDL2-2.0.so.0", "libSDL2-2.0.so.0 lacks IMG_Load", "libSDL2-2.0.so.0 lacks TTF_Init"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        ImageLibrary image;
        EXPECT_FALSE(ImageLibrary::LoadFrom(c.file, image, error));
        // Only part of the message has to match, so other text may stand around the reason.
        EXPECT_NE(error.find(c.imageReason), std::string::npos) << error;
        EXPECT_EQ(image.Load, nullptr);
        EXPECT_EQ(image.SaveJPG, nullptr);

        // For the missing file both libraries give the same reason, so text left over from the
        // image library would let the next check pass by itself.
        error.clear();
        TtfLibrary ttf;
        EXPECT_FALSE(TtfLibrary::LoadFrom(c.file, ttf, error));
        EXPECT_NE(error.find(c.ttfReason), std::string::npos) << error;
        EXPECT_EQ(ttf.OpenFontRW, nullptr);
        EXPECT_EQ(ttf.RenderUTF8_Blended, nullptr);
    }
}
