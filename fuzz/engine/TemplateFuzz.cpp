// An object template of any bytes, instantiated twice (the second copy reports nothing) and
// destroyed; it may place itself, which must be refused.
#include "FuzzSupport.h"
#include "engine/object/World.h"
#include "engine/scene/TemplateInstantiate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Write("Resources/Fuzz.json", data, size);
    engine::GameObject& parent = engine::GameObject::Create("parent", nullptr, true);
    engine::InstantiateResource("Fuzz");
    engine::InstantiateResource("Fuzz", &parent.transform());
    engine::Destroy(&parent);
    engine::World::Get().FlushDestroyed();
    engine::World::Get().Clear();
    engine::Resources::UnloadAll();
    return 0;
}
