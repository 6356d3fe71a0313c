#pragma once
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"
#include "game/data/records/LangTxt.h"

namespace lockwyn {

// One page of a level's answer ("Configs/AnswerCfg"), grouped by the level's AnswerID; the
// pages of a level are its rows in table order.
class AnswerVo : public Jova::ITabItemWith1Key<int> {
public:
    int LevelID = 0;
    std::string TipImg;  // sprite resource path of the page's picture
    LangTxtMap LangTxt;

    int GetKey1() const override { return LevelID; }
    const std::string& GetLang(const std::string& lang) const { return LangTextOf(LangTxt, lang); }

    static void describe(engine::TypeBuilder<AnswerVo>& b) {
        b.Field("LevelID", &AnswerVo::LevelID).Field("TipImg", &AnswerVo::TipImg).Field("LangTxt", &AnswerVo::LangTxt);
    }
};

}  // namespace lockwyn
