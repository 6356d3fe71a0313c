// A sprite atlas of any bytes over a real sheet ("sheet.png", a copy of a game sprite):
// loaded, and every sprite it yields lies inside the sheet.
#include "FuzzSupport.h"
#include "engine/resource/SpriteAtlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    std::error_code ec;
    std::filesystem::copy_file(std::string(LOCKWYN_ASSETS_DIR) + "/Resources/Demo/key.png",
                               fuzzsupport::Root() / "Resources/sheet.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Write("Resources/Fuzz.json", data, size);
    if (auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Fuzz")) {
        for (const auto& sprite : atlas->sprites()) {
            const engine::Rect r = sprite->rect;
            const auto& sheet = *sprite->texture;
            if (r.x < 0 || r.y < 0 || r.xMax() > float(sheet.width()) || r.yMax() > float(sheet.height())) std::abort();
        }
    }
    engine::Resources::UnloadAll();
    return 0;
}
