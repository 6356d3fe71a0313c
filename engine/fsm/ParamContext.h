#pragma once
// What parameter codecs see while an FSM's actions are read: the FSM's variables, its object,
// and (for checks) the events and object paths the parameters name.
#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/Variable.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine::fsm {

class ParamContext {
public:
    ParamContext(VariableSet& locals, const GameObject* owner);
    ~ParamContext();
    ParamContext(const ParamContext&) = delete;
    ParamContext& operator=(const ParamContext&) = delete;

    // The context of the read in progress, or null outside an FSM build.
    static ParamContext* Current();

    // The FSM (or global) variable named `name` of type `expected`; reports and answers null
    // when there is none or it has another type.
    std::shared_ptr<FsmVariable> Variable(bool global, const std::string& name, VarType expected,
                                          JsonReadContext& ctx);
    const WeakRef<GameObject>& owner() const { return m_Owner; }

    struct Note {
        std::string name;
        std::string location;  // JSON path
    };
    void NoteEvent(const std::string& name, const JsonReadContext& ctx) { m_Events.push_back({name, ctx.Path()}); }
    void NoteObjectPath(const std::string& path, const JsonReadContext& ctx) {
        m_Paths.push_back({path, ctx.Path()});
    }
    const std::vector<Note>& events() const { return m_Events; }
    const std::vector<Note>& objectPaths() const { return m_Paths; }

private:
    VariableSet& m_Locals;
    WeakRef<GameObject> m_Owner;
    std::vector<Note> m_Events;
    std::vector<Note> m_Paths;
    ParamContext* m_Previous;
};

// "file at /json/path": where a parameter came from, for warnings at run time.
std::string Where(const JsonReadContext& ctx);

}  // namespace engine::fsm
