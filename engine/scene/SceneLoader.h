#pragma once
// Scenes from files: a scene named "Level1" is <assets>/Scenes/Level1.json (format in
// docs/assets.md). Install() makes SceneManager build scenes this way.
#include <string>
#include <vector>

namespace engine {

class Scene;
class Transform;

class SceneLoader {
public:
    // Sets SceneManager's builder and exists query.
    static void Install();

    // The file of a scene; empty when the name can't name one (".." parts).
    static std::string SceneFile(const std::string& name);
    static bool SceneExists(const std::string& name);
    // Every scene under <assets>/Scenes, by name ("Level1", "Levels/Level2"), sorted.
    static std::vector<std::string> SceneNames();

    // Fills `into` (the active scene) with the scene's objects. False when there is no such
    // scene file; content errors are reported and the rest of the scene is still built.
    static bool Build(const std::string& name, Scene& into);

    // Reads a scene file and builds its root objects under `parent` (null: the active scene's
    // root). With `activate` false everything stays switched off (the content check).
    // False when the file can't be read or parsed (reported).
    static bool BuildFile(const std::string& file, Transform* parent, bool activate);
};

}  // namespace engine
