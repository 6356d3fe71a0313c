#pragma once
// The chapter page of the scene "StageScene": Box holds the chapter buttons; home and
// achievement buttons call onClickHome and onClickAch by message. SP is the page of the
// loaded scene (null when none is loaded).
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class StageScene : public engine::Behaviour {
public:
    const char* TypeName() const override { return "StageScene"; }
    static void describe(engine::TypeBuilder<StageScene>& b);

    static StageScene* SP() { return s_SP.Get(); }

    engine::WeakRef<engine::GameObject> Box;

    void onClickHome();
    void onClickAch();
    void Hide();
    void Show();

    bool OnMessage(std::string_view message, const std::string& argument) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::WeakRef<StageScene> s_SP;
};

}  // namespace lockwyn
