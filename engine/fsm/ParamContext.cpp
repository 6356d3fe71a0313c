/*
 * Keeps the contexts of one thread as a stack linked through m_Previous: constructing one makes it
 * current and destroying it brings back the one before. Code reading a parameter asks for the
 * current context and looks up variables there, in the FSM's own set or the global one.
 */
#include "engine/fsm/ParamContext.h"

namespace engine::fsm {
namespace {
thread_local ParamContext* g_Current = nullptr;
}

ParamContext::ParamContext(VariableSet& locals, const GameObject* owner)
    : m_Locals(locals), m_Owner(owner), m_Previous(g_Current) {
    g_Current = this;
}

// Contexts must end in reverse order of construction, on the thread that made them; otherwise
// g_Current is left pointing at the wrong context.
ParamContext::~ParamContext() { g_Current = m_Previous; }

ParamContext* ParamContext::Current() { return g_Current; }

std::shared_ptr<FsmVariable> ParamContext::Variable(bool global, const std::string& name, VarType expected,
                                                    JsonReadContext& ctx) {
    const VariableSet& set = global ? GlobalVariables::Get() : m_Locals;
    auto var = set.Shared(name);
    const char* scope = global ? "global variable" : "variable";
    if (!var) {
        ctx.Error(std::string("unknown ") + scope + " \"" + name + "\"");
        return nullptr;
    }
    if (var->type() != expected) {
        ctx.Error(std::string(scope) + " \"" + name + "\" is " + WithArticle(var->type()) + ", this parameter takes " +
                  WithArticle(expected));
        return nullptr;
    }
    return var;
}

std::string Where(const JsonReadContext& ctx) {
    std::string w = ctx.file().empty() ? std::string("<graph>") : ctx.file();
    std::string p = ctx.Path();
    if (!p.empty()) w += " at " + p;
    return w;
}

}  // namespace engine::fsm
