#pragma once
// One chapter button of the chapter page. Chapter n is open when the player holds a record of
// its first level, "s" followed by 10n - 9; then the lock picture goes and a click opens the
// chapter's level page. A locked chapter's button does nothing.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class ZhangjieBtn : public engine::Behaviour {
public:
    const char* TypeName() const override { return "ZhangjieBtn"; }
    static void describe(engine::TypeBuilder<ZhangjieBtn>& b);

    engine::WeakRef<engine::GameObject> suo;  // the lock picture
    int ZhangjieNum = 1;                      // chapter number, from 1

    // "s1", "s11", "s21", ...
    static std::string FirstLevelID(int chapter);
    bool IsOpen() const { return m_Open; }

protected:
    void Start() override;

private:
    bool m_Open = false;
};

}  // namespace lockwyn
