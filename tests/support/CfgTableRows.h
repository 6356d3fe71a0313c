#pragma once
// Records and managers for the table templates, shared by their tests and their fuzz target.
#include <map>
#include <string>
#include <vector>

#include "framework/data/CCfg1GroupMgrTemplate.h"
#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "framework/data/CCfg2KeyMgrTemplate.h"
#include "framework/data/CCfgListMgrTemplate.h"

namespace lockwyn_test {

// Every field type the table format knows, under two keys so one record suits every template.
struct Row : Jova::ITabItemWith2Key<int, std::string> {
    int ID = 0;
    std::string Name;
    bool Flag = false;
    std::vector<int> Nums;
    std::vector<std::string> Names;
    std::map<std::string, std::string> LangTxt;

    int GetKey1() const override { return ID; }
    std::string GetKey2() const override { return Name; }

    static void describe(engine::TypeBuilder<Row>& b) {
        b.Field("ID", &Row::ID)
            .Field("Name", &Row::Name)
            .Field("Flag", &Row::Flag)
            .Field("Nums", &Row::Nums)
            .Field("Names", &Row::Names)
            .Field("LangTxt", &Row::LangTxt);
    }
};

struct TextKeyRow : Jova::ITabItemWith1Key<std::string> {
    std::string ID;
    int Order = 0;
    std::string GetKey1() const override { return ID; }
    static void describe(engine::TypeBuilder<TextKeyRow>& b) { b.Field("ID", &TextKeyRow::ID).Field("Order", &TextKeyRow::Order); }
};

class OneKeyCfgMgr : public Jova::CCfg1KeyMgrTemplate<OneKeyCfgMgr, int, Row> {};
class TextKeyCfgMgr : public Jova::CCfg1KeyMgrTemplate<TextKeyCfgMgr, std::string, TextKeyRow> {};
class GroupCfgMgr : public Jova::CCfg1GroupMgrTemplate<GroupCfgMgr, int, Row> {};
class TwoKeyCfgMgr : public Jova::CCfg2KeyMgrTemplate<TwoKeyCfgMgr, int, std::string, Row> {};
class ListCfgMgr : public Jova::CCfgListMgrTemplate<ListCfgMgr, Row> {};

}  // namespace lockwyn_test
