#pragma once
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"
#include "game/data/records/LangTxt.h"

namespace lockwyn {

// A level's tip ("Configs/TipCfg"), keyed by the level's AnswerID.
class TipVo : public Jova::ITabItemWith1Key<int> {
public:
    int LevelID = 0;
    LangTxtMap LangTxt;

    int GetKey1() const override { return LevelID; }
    // The text for `lang`, or the "en" text when there is none.
    const std::string& GetLang(const std::string& lang) const { return LangTextOf(LangTxt, lang); }

    static void describe(engine::TypeBuilder<TipVo>& b) {
        b.Field("LevelID", &TipVo::LevelID).Field("LangTxt", &TipVo::LangTxt);
    }
};

}  // namespace lockwyn
