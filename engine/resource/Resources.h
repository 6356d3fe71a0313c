#pragma once
// Resources by path: a path names a file under <assets>/Resources/ without its extension
// ("Configs/LevelCfg", "SpriteAtlas/ItemAtlas"). Loads are cached by (type, path), so the same
// path answers the same object. A missing resource answers null quietly (a --verbose line);
// a present but damaged file answers null after one error naming the file and the reason.
// Main thread only.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/resource/ResourceLoaders.h"

namespace engine {

enum class ResourceStatus { Loaded, Missing, Damaged };

class Resources {
public:
    // The assets folder (holding Resources/ and Scenes/), set once at start.
    static void SetRoot(std::string assetsDir);
    static const std::string& Root();
    static std::string ResourcesFolder();  // <root>/Resources

    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path, ResourceStatus* status = nullptr) {
        return std::static_pointer_cast<const T>(LoadErased(std::type_index(typeid(T)), path, status));
    }

    // A data asset of class T (see DataAsset.h, which defines it).
    template <class T>
    static std::shared_ptr<const T> LoadDataAsset(const std::string& path);

    // The file that a path names for type T, or empty when there is none.
    template <class T>
    static std::string FindFile(const std::string& path) {
        return FindFile(std::type_index(typeid(T)), path);
    }
    static std::string FindFile(std::type_index type, const std::string& path);

    // True when `path` has been loaded as a T since the cache was last cleared (damaged or not):
    // tools tell formats apart by what the content uses a file as.
    template <class T>
    static bool WasLoadedAs(const std::string& path) {
        return WasLoadedAs(std::type_index(typeid(T)), path);
    }
    static bool WasLoadedAs(std::type_index type, const std::string& path);

    // The resource path a loaded resource was loaded from (empty when unknown).
    static std::string PathOf(const void* resource);

    // Forgets every cached resource; objects already handed out stay valid.
    static void UnloadAll();
    // Forgets what the given files (full paths under the Resources folder) were loaded as, so
    // the next load reads them again: the resource of each file's path (a sprite's settings
    // file counts as its sprite), the parts below it ("Atlas#key", "Atlas/key"), and, for a
    // PNG, every atlas and atlas sprite, since atlases name their sheet themselves. Objects
    // already handed out stay valid. Answers the resource paths forgotten, sorted.
    // With `taken`, what was dropped is kept there for Restore.
    struct Forgotten {
        std::vector<std::pair<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>> entries;
    };
    static std::vector<std::string> Forget(const std::vector<std::string>& files, Forgotten* taken = nullptr);
    // Puts what Forget dropped back in place of what was loaded since (the new files turned
    // out unusable, so the old content goes on).
    static void Restore(const Forgotten& taken);
    // The resource path a file under the Resources folder stands for ("Configs/LevelCfg"), or
    // empty when it lies elsewhere.
    static std::string PathOfFile(const std::string& file);

    // "a/b" stays; leading slashes, "\" separators and "." parts are tidied; ".." is refused
    // (answers false): content must not reach outside the Resources folder.
    static bool NormalizePath(const std::string& path, std::string& out);

private:
    static std::shared_ptr<const void> LoadErased(std::type_index type, const std::string& path, ResourceStatus* status);
};

}  // namespace engine
