// A scene file of any bytes: built, switched on and torn down without a crash, a leak or a
// stack overflow, however deep or wide it is.
#include "FuzzSupport.h"
#include "engine/object/World.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Write("Scenes/Fuzz.json", data, size);
    engine::SceneLoader::BuildFile(engine::SceneLoader::SceneFile("Fuzz"), nullptr, true);
    engine::World::Get().FlushDestroyed();
    engine::World::Get().Clear();
    engine::Resources::UnloadAll();
    return 0;
}
