/*
 * These tests pin down the constants and panel records that other code refers to by id or by text.
 * The records are filled by UIConfig::Init, which has to run before a lookup and may be repeated.
 * A changed id, sorting order or tag value fails here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnEvent.h"
#include "game/flow/registries/OrnMes.h"
#include "game/flow/registries/OrnUIConfig.h"
#include "game/flow/registries/UIConfig.h"

using namespace lockwyn;

TEST(RegistriesTest, UIConfigHoldsEveryPanelRecord) {
    UIConfig::Init();
    UIConfig::Init();  // a second call changes nothing
    struct Case {
        int id;
        const char* url;
        int order;
        bool isLink;
    } cases[] = {
        {LWUIConfig::GameUI, "GameUI", 0, false},           {LWUIConfig::BagPanel, "BagPanel", 0, true},
        {LWUIConfig::GameWinPanel, "GameWinPanel", 10, false}, {LWUIConfig::GameLosePanel, "GameLosePanel", 10, false},
        {LWUIConfig::BagItemPanel, "BagItemPanel", 0, false}, {LWUIConfig::AnswerPanel, "AnswerPanel", 0, false},
        {LWUIConfig::SetUpPanel, "SetUpPanel", 0, false},     {LWUIConfig::TipPanel, "TipPanel", 0, false},
        {LWUIConfig::GuidePanel, "GuidePanel", 10, false},    {OrnUIConfig::PickGOPanel, "PickGOPanel", 0, false},
    };
    // The loop below checks only the listed panels, so comparing the sizes is what catches a
    // record added without a case here.
    EXPECT_EQ(UIConfig::UIMaps().size(), std::size(cases));
    for (const Case& c : cases) {
        const Jova::JVUIVo& vo = UIConfig::GetJVUIVo(c.id);
        EXPECT_EQ(vo.UIID, c.id);
        EXPECT_EQ(vo.Url, c.url);
        EXPECT_EQ(vo.Order, c.order) << c.url;
        EXPECT_EQ(vo.IsLink, c.isLink) << c.url;
    }
    // The ids run 1..10 without a gap.
    int expected = 1;
    // The check relies on the map being walked in ascending id order, and it fails on a gap as
    // well as on a wrong first id.
    for (const auto& [id, vo] : UIConfig::UIMaps()) EXPECT_EQ(id, expected++);
}

TEST(RegistriesTest, AnUnknownUIIdIsLoggedAndAnswersAnEmptyRecord) {
    UIConfig::Init();
    engine::LogCapture log;
    // An unknown id still gives a usable reference. Its UIID of 0 cannot be mistaken for a real
    // panel, since those start at 1.
    const Jova::JVUIVo& vo = UIConfig::GetJVUIVo(42);
    EXPECT_EQ(vo.UIID, 0);
    EXPECT_TRUE(vo.Url.empty());
    EXPECT_TRUE(log.Contains("no UI record for id 42"));
}

TEST(RegistriesTest, TagsAndMessagesHaveTheirFixedValues) {
    EXPECT_EQ(LWExecuteTag::SaveUserData, 0);
    EXPECT_EQ(LWExecuteTag::TagMaxNum, 1);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare only their
    // addresses.
    EXPECT_STREQ(OrnEvent::PickGOItem, "pickGOItem");
    EXPECT_STREQ(OrnMes::Delect, "-1");
    EXPECT_STREQ(OrnMes::Clear, "-2");
}
