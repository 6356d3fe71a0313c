#pragma once
// Builds scene objects from the JSON object entries of scene and template files (format in
// docs/assets.md). Objects are made inactive and only activated by Finish, after every field
// and reference of the file is set, so no Awake or OnEnable sees a half-built tree.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/reflect/JsonReadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class ObjectTemplate;

class TemplateTreeBuilder {
public:
    // `ctx` is the file being read: its errors and its reference fixups. `templateStack` lists
    // the templates being built around this file (a template may not contain itself).
    explicit TemplateTreeBuilder(JsonReadContext& ctx, std::vector<std::string> templateStack = {});
    TemplateTreeBuilder(const TemplateTreeBuilder&) = delete;
    TemplateTreeBuilder& operator=(const TemplateTreeBuilder&) = delete;

    // Builds one object entry with its subtree under `parent` (null: the active scene's root).
    // `parentPath` is the parent's path in this file ("" for a root); `defaultName` names an
    // entry without "name". Answers null when the entry is skipped (reported).
    GameObject* Build(const Json& entry, Transform* parent, const std::string& parentPath,
                      const std::string& defaultName = "GameObject");

    // Instantiates a template (its own file, its own references) under `parent`. Its root
    // stays inactive until this builder's Finish.
    GameObject* BuildTemplate(const ObjectTemplate& tpl, Transform* parent, const std::string& filePath);

    // Resolves the file's references, then (with `activate`) switches the built objects on.
    void Finish(bool activate = true);
    // Switches on the objects built so far (those whose file says active).
    void Activate();

private:
    struct Pending {
        WeakRef<GameObject> object;
        bool active = true;
    };
    // What the outermost builder and the builders of the templates it places share: the
    // objects made so far (ContentLimits::templateObjects) and where limits are reported.
    struct Budget {
        JsonReadContext* top = nullptr;
        std::size_t objects = 0;
        bool objectsReported = false, depthReported = false;
    };
    TemplateTreeBuilder(JsonReadContext& ctx, std::vector<std::string> templateStack, Budget& budget);

    // Reports a limit once per outermost build, in the outermost file (naming the inner one).
    void LimitError(bool& reported, const std::string& message);
    // False (reported) when an object `depth` objects deep, or one more object, is too many.
    bool Allowed(int depth);

    GameObject* BuildPlacement(const Json& entry, Transform* parent, const std::string& parentPath, int depth);
    GameObject* MakeObject(const std::string& name, Transform* parent, bool rect);
    void SetActiveWhenDone(GameObject& go, bool active);
    void ApplyMembers(const Json& entry, GameObject& go, const std::string& path, bool placement);
    void ReadTransform(const Json& value, GameObject& go, bool rectWanted);
    void AddComponents(const Json& list, GameObject& go);
    void ReadComponentFields(const Json& fields, Component& c, void* self, const TypeInfo* info,
                             const std::string& typeName, bool adding);
    void ApplyOverrides(const Json& overrides, GameObject& root);
    void BuildChildren(const Json& list, GameObject& go, const std::string& path);
    void Register(const std::string& path, GameObject& go);
    void RegisterTree(const std::string& path, GameObject& go);

    JsonReadContext& m_Ctx;
    std::vector<std::string> m_TemplateStack;
    Budget m_OwnBudget;
    Budget& m_Budget;
    int m_Depth = -1;  // objects above the entry being built; -1: count from its parent
    std::unordered_map<std::string, WeakRef<GameObject>> m_Paths;  // file path -> object
    std::vector<Pending> m_Pending;
};

}  // namespace engine
