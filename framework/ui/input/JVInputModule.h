#pragma once
// The pointer input module of the framework: the engine's standard touch-and-mouse module with
// a global ban switch that silences all input, a strict choice between touch and mouse (a
// device that supports touch never gets mouse events), and the forgetting of every pointer
// record as soon as no finger touches the screen (so a tap is never the second half of a
// double tap). The director puts it on its root object; one module serves every scene.
#include "engine/events/StandaloneInputModule.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class JVInputModule : public engine::StandaloneInputModule {
public:
    const char* TypeName() const override { return "JVInputModule"; }

    // While true the module sends no pointer and no navigation event at all; in the first
    // banned frame every held press and drag is released (pointer-up, end-drag, exit; no click).
    bool Ban() const { return m_Ban; }
    void SetBan(bool ban) { m_Ban = ban; }

    // The record of a pointer id (a finger id, or -1 for the mouse's left button) if the
    // module holds one; never creates one.
    engine::PointerEventData* GetCurPointerData(int fingerId) const { return GetLastPointerEventData(fingerId); }
    engine::GameObject* GetCurrentFocusedObject() const { return GetCurrentFocusedGameObject(); }
    // Number of pointer records held (tools and tests).
    int PointerRecordCount() const { return static_cast<int>(m_PointerData.size()); }

    void Process() override;

    static void describe(engine::TypeBuilder<JVInputModule>& b);

protected:
    bool ProcessTouchEvents() override;

private:
    void releaseHeldPointers();

    bool m_Ban = false;
    bool m_HeldReleased = false;  // the current ban has released what was held
};

}  // namespace Jova
