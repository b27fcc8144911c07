/*
 * Feeds JSON behaviour trees to TreeLibrary and checks both outcomes: a tree whose nodes and
 * variables can be read back, or nullptr with an error in the log. Two tests hand the text
 * straight to Parse on a library built from a registry alone; the third adds an Assets rooted in a
 * scratch folder, so that Load can find a document by name. LogCapture is the witness for refusals
 * and has to exist before the call whose lines it counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "tests/engine/bt/BtTestTasks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::log::Level;

TEST(TreeLibrary, RefusesABadDocumentWithOneLineNamingTheFault) {
    struct Case {
        const char* doc;
        const char* named;  // what the log line must name
    };
    // The path in a message counts children from zero, so a fault in the root's second child is
    // named root/1. That row's misspelt node also has an empty child list, yet the unknown type is
    // what must be reported.
    const Case cases[] = {
        {R"({"root": {"type": "Dance"}})", "unknown task or composite 'Dance'"},
        {R"({"root": {"type": "Sequence", "children": [{"type": "Probe", "name": "a"}, {"type": "Sequense", "children": []}]}})",
         "root/1: unknown task or composite 'Sequense'"},
        {R"({"root": {"type": "Probe"}})", "(Probe): missing field 'name'"},
        {R"({"root": {"type": "Probe", "name": 3}})", "field 'name' should be a text"},
        {R"({"root": {"type": "Probe", "name": "a", "ticks": 1.5}})", "field 'ticks' should be a whole number"},
        {R"({"root": {"type": "Write", "var": "x", "value": "seven"}})", "field 'value' should be a number"},
        {R"({"root": {"type": "Probe", "name": "a", "result": "Maybe"}})", "bad result Maybe"},
        {R"({"root": {"type": "Probe", "name": "a", "tiks": 1}})", "unknown field 'tiks'"},
        {R"({"root": {"type": "Probe", "name": "a", "children": [{"type": "Probe", "name": "b"}]}})", "a task has no children"},
        {R"({"root": {"type": "Inverter", "children": []}})", "(Inverter): needs exactly one child"},
        {R"({"root": {"type": "Sequence", "children": []}})", "(Sequence): has no children"},
        {R"({"root": {"type": "Repeat", "count": -1, "children": [{"type": "Probe", "name": "a"}]}})", "'count'"},
        {R"({"root": {"type": "Selector", "abort": "Sideways", "children": [{"type": "Probe", "name": "a"}]}})",
         "unknown abort mode 'Sideways'"},
        {R"({"root": {"type": "Parallel", "abort": "Self", "children": [{"type": "Probe", "name": "a"}]}})",
         "only a sequence or selector aborts"},
        {R"({"variables": [{"name": "v", "type": "Colour"}], "root": {"type": "Probe", "name": "a"}})", "unknown type 'Colour'"},
        {R"({"variables": [{"name": "v", "type": "Int", "value": "x"}], "root": {"type": "Probe", "name": "a"}})",
         "variable 'v'"},
        {R"({"restartWhenComplete": true})", "missing 'root'"},
        {R"({"root": {"type": "Probe", "name": "a"})", "unreadable document"},
        {R"([1, 2])", "not an object"},
    };
    const auto registry = bttest::MakeRegistry();
    const engine::bt::TreeLibrary library(registry);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        // Made anew for each row, so the total of one below covers this row's parse alone.
        testsupport::LogCapture logs;
        EXPECT_EQ(library.Parse(c.doc, "Wander"), nullptr);
        // Fatal on purpose: the failure message further down indexes Lines()[0], which needs at
        // least one line. With the total fixed at one, the two counts that follow must both match
        // that same line.
        ASSERT_EQ(logs.CountAll(), 1);
        EXPECT_EQ(logs.Count(Level::Error, "Tree 'Wander' refused"), 1);
        EXPECT_EQ(logs.Count(Level::Error, c.named), 1) << logs.Lines()[0].text;
    }
}

TEST(TreeLibrary, ReadsNodesInDepthFirstOrderWithTheirFieldsAndVariables) {
    const auto registry = bttest::MakeRegistry();
    const engine::bt::TreeLibrary library(registry);
    auto tree = library.Parse(R"({"name": "Guard", "restartWhenComplete": true,
        "variables": [{"name": "range", "type": "Float", "value": 2}, {"name": "home", "type": "Vector3", "value": [1, 0, 2]}],
        "root": {"type": "Selector", "abort": "Both", "children": [
            {"type": "Sequence", "children": [{"type": "Flag", "var": "a"}]},
            {"type": "Repeat", "count": 2, "endOnFailure": true, "children": [{"type": "Probe", "name": "p", "ticks": 3}]}]}})",
                              "file");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->name, "Guard");
    EXPECT_TRUE(tree->restartWhenComplete);
    ASSERT_EQ(tree->nodes.size(), 5u);
    EXPECT_EQ(tree->nodes[0].abort, engine::bt::AbortType::Both);
    // Children are indices into the flat node list, not positions among siblings. Depth first, the
    // nodes are 0 Selector, 1 Sequence, 2 Flag, 3 Repeat and 4 Probe, so the root's children are 1
    // and 3.
    EXPECT_EQ(tree->nodes[0].children, (std::vector<int>{1, 3}));
    EXPECT_EQ(tree->nodes[2].path, "root/0/0");
    EXPECT_EQ(tree->nodes[3].repeatCount, 2);
    EXPECT_TRUE(tree->nodes[3].endOnFailure);
    // The document writes a whole 2; the declared type Float decides how it is stored, so it reads
    // back as a float.
    EXPECT_EQ(tree->variables.Get<float>("range"), 2.f);
    EXPECT_EQ(tree->variables.Get<glm::vec3>("home"), glm::vec3(1.f, 0.f, 2.f));
}

TEST(TreeLibrary, LoadsFromTheBehaviourTreesFolderOnceAndLogsAMissingDocument) {
    testsupport::ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "BehaviourTrees");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it. The folder is made first because ofstream creates no directories.
    std::ofstream(folder.Path() / "BehaviourTrees" / "Idle.json") << R"({"root": {"type": "Probe", "name": "idle"}})";
    engine::Assets assets(folder.Path());
    const auto registry = bttest::MakeRegistry();
    engine::bt::TreeLibrary library(assets, registry);
    testsupport::LogCapture logs;
    auto idle = library.Load("Idle");
    ASSERT_TRUE(idle);
    // The document has no name field, so the name it was loaded by stands in.
    EXPECT_EQ(idle->name, "Idle");
    EXPECT_EQ(library.Load("Idle"), idle);
    EXPECT_EQ(library.Load("Gone"), nullptr);
    EXPECT_EQ(library.Load("Gone"), nullptr);
    // Two requests for the missing document give one log line, so the failed lookup is not
    // reported again.
    EXPECT_EQ(logs.Count(Level::Error, "Tree 'Gone' refused: no document BehaviourTrees/Gone.json"), 1);
}

}  // namespace
