/*
 * Checks that the item ids given to certain FSM actions exist in the bag item table, and reports
 * those that do not. CheckBagContent loads the table's ids first, then searches the JSON files
 * under Resources and Scenes for FSM components, and last goes through the graph assets. All of
 * these meet in checkGraph, which finds the item parameter and follows a variable to the value
 * that applies. Literals are judged with the graph that holds them, variables with each component
 * that uses the graph.
 */
#include "game/gameplay/bag/BagContentCheck.h"

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ContentLimits.h"
#include "engine/fsm/Graph.h"
#include "engine/fsm/tools/FsmValidate.h"
#include "engine/resource/JsonFile.h"

namespace lockwyn {

namespace {

using engine::Json;

// The actions whose parameter names a bag item.
struct ItemParam {
    std::string_view action;
    const char* param;
};
// Both strings are compared exactly, so the case matters: ItemID and itemID are different
// parameters. A new action that takes a bag item needs a row here for its ids to be checked.
constexpr ItemParam kItemParams[] = {{"LWPickUpItem", "ItemID"}, {"OrnGameOverFsm", "ItemID"}, {"LWDeleteBagItem", "itemID"}};

// True only when the file could be read and parsed; a failure is left to the caller and reported
// nowhere here.
bool readJson(const std::filesystem::path& file, Json& out) {
    std::string text, reason;
    if (!engine::ReadWholeFile(file.string(), text, reason)) return false;
    // The last two arguments turn exceptions off and allow comments in the file; a syntax error
    // then gives a discarded value.
    out = Json::parse(text, nullptr, false, true);
    return !out.is_discarded();
}

std::string pointer(const std::string& base, std::string_view member) { return base + "/" + std::string(member); }

// Holds the known ids and compares content against them. readTables has to succeed before the
// other checks, and the report passed in must outlive the object.
class Checker {
public:
    Checker(std::string resources, engine::ContentReport& report) : m_Resources(std::move(resources)), m_Report(report) {}

    // False when there is no item table to check against. The tables' own references
    // (recipes, ingredients, results) are the table check's.
    bool readTables() {
        Json itemRows;
        if (!readJson(m_Resources + "/Configs/BagItemCfg.json", itemRows) || !itemRows.is_array()) return false;
        ++m_Report.filesChecked;
        // Rows without an integer ID are skipped, and repeated ids collapse in the set.
        for (const Json& row : itemRows)
            if (row.is_object() && row.value("ID", Json()).is_number_integer()) m_Items.insert(row["ID"].get<int>());
        return true;
    }

    // A graph asset on its own: its constants (variables get their values per object).
    void checkGraphAsset(const std::string& path) {
        const engine::fsm::GraphLoadResult& loaded = engine::fsm::LoadGraph(path);
        if (loaded.graph) checkGraph(*loaded.graph, true, nullptr, {}, {});
    }

    // Every FSM component in a scene or template file.
    void checkFile(const std::filesystem::path& file) {
        Json root;
        if (!readJson(file, root)) return;
        walk(root, file.generic_string(), "");
    }

private:
    void walk(const Json& j, const std::string& file, const std::string& at) {
        if (j.is_object()) {
            // A missing "type" reads as null, which simply compares unequal.
            if (j.value("type", Json()) == "FSM") checkComponent(j, file, at);
            // Goes on into FSM objects too, so a component nested inside one is still found. The
            // path grows with each step, for example to /objects/0/components/2, and ends up as
            // the location in a report.
            for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), file, pointer(at, it.key()));
        } else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) walk(j[i], file, at + "/" + std::to_string(i));
        }
    }

    void checkComponent(const Json& c, const std::string& file, const std::string& at) {
        const Json values = c.value("variables", Json::object());
        if (c.contains("inline")) {
            engine::JsonReadContext ctx(file);
            ctx.SetQuiet(true);
            if (auto graph = engine::fsm::ParseGraph(c["inline"], ctx)) {
                // The graph sits inside this file, so the file and base path are set here to make
                // reports on its literals point to the right place.
                graph->file = file;
                graph->basePath = pointer(at, "inline");
                // An inline graph belongs to this component alone, so its literals are checked
                // here, unlike those of a shared asset.
                checkGraph(*graph, true, &values, file, pointer(at, "variables"));
            }
        } else if (c.value("graph", Json()).is_string()) {
            const engine::fsm::GraphLoadResult& loaded = engine::fsm::LoadGraph(c["graph"].get<std::string>());
            // Its constants are the graph asset's, checked once with it.
            if (loaded.graph) checkGraph(*loaded.graph, false, &values, file, pointer(at, "variables"));
        }
    }

    // `values`: the component's values for the graph's variables (null for a graph asset alone).
    void checkGraph(const engine::fsm::GraphDef& graph, bool constants, const Json* values, const std::string& valuesFile,
                    const std::string& valuesAt) {
        for (const engine::fsm::StateDef& state : graph.states)
            for (const engine::fsm::ActionDef& action : state.actions)
                for (const ItemParam& p : kItemParams) {
                    if (action.className != p.action || !action.params.contains(p.param)) continue;
                    const Json& v = action.params[p.param];
                    const std::string where = graph.basePath + action.location + "/" + p.param;
                    // Anything but an object is a literal id; an object refers to a variable,
                    // named under "var".
                    if (!v.is_object()) {
                        if (constants) checkItem(v, graph.file, where, std::string(p.action) + "." + p.param);
                        continue;
                    }
                    if (!values || !v.value("var", Json()).is_string()) continue;
                    const std::string name = v["var"].get<std::string>();
                    // The component's value takes the place of the graph's default. With a default
                    // of 12 and a component value of 99, only 99 is checked, and the report points
                    // to the component.
                    if (values->contains(name)) {
                        checkItem((*values)[name], valuesFile, pointer(valuesAt, name), std::string(p.action) + "." + p.param);
                        continue;
                    }
                    // Without a value on the component the graph's default applies, and a report
                    // points to its definition in the graph.
                    for (const engine::fsm::VariableDef& def : graph.variables)
                        if (def.name == name)
                            checkItem(def.value, graph.file, graph.basePath + def.location, std::string(p.action) + "." + p.param);
                }
    }

    void checkItem(const Json& id, const std::string& file, const std::string& at, const std::string& what) {
        // The type test must come first, because get<int> throws on text or null. Such values, and
        // fractions like 5.0, are reported as unknown items.
        if (id.is_number_integer() && m_Items.contains(id.get<int>())) return;
        error(file, at, what + ": item " + engine::JsonExcerpt(id) + " is not in Configs/BagItemCfg");
    }

    void error(const std::string& file, const std::string& at, const std::string& message) {
        engine::ReportContentError(file, at, message, "unknown-item");
    }

    std::string m_Resources;
    engine::ContentReport& m_Report;
    std::set<int> m_Items;
};

}  // namespace

void CheckBagContent(const std::string& assetsDir, engine::ContentReport& report) {
    namespace fs = std::filesystem;
    Checker checker(assetsDir + "/Resources", report);
    // Without a usable item table the whole check is skipped; against an empty set each id would
    // count as unknown.
    if (!checker.readTables()) return;
    std::error_code ec;
    for (const char* folder : {"/Resources", "/Scenes"}) {
        const fs::path root = assetsDir + folder;
        // A folder that does not exist is passed over, and the error code form keeps that from
        // throwing.
        if (!fs::is_directory(root, ec)) continue;
        // An error while stepping sets ec, which ends the scan of this folder but not of the next.
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json") checker.checkFile(it->path());
    }
    // checkFile looks only at FSM components, so the literals of graph assets are judged here,
    // once per asset, whether or not a component uses it.
    for (const std::string& path : engine::fsm::tools::FindGraphAssets(assetsDir + "/Resources")) checker.checkGraphAsset(path);
}

// Has to be called before the content checks run for this one to take part.
void RegisterBagContentCheck() { engine::ContentCheck::Register("bag items", CheckBagContent); }

}  // namespace lockwyn
