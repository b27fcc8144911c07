#include "core/saves/SaveArrayTrim.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/saves/SaveTreeBuilder.h"

namespace campfire {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::size_t kBound = 3;

struct Built {
    bool read = false;
    std::string tree;
    std::vector<std::pair<std::string, std::size_t>> cuts;
};

Built Build(std::string_view text) {
    Json root;
    SaveTreeBuilder builder(root, kBound, 256);
    Built out;
    out.read = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, true);
    out.tree = root.dump();
    for (const auto& cut : builder.Cuts()) out.cuts.emplace_back(cut.member, cut.entries);
    return out;
}

// Cutting the tails out of the text first reads every document as the tree builder alone does:
// the same tree, the same cuts, the same refusals. A tail only the parser can judge is left to it.
TEST(SaveArrayTrim, TrimmedTextReadsAsTheWholeTextDoes) {
    struct Case {
        std::string text;
        bool trimmed;
    };
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const Case cases[] = {
        {R"({"list":[1,2,3,4,5],"after":1})", true},
        {R"({"rows":[{"a":[1,2,3,4]},[5],{"b":1},{"c":{"d":[1]}},"x"]})", true},
        {R"([[1,2,3,4],2,3,4])", true},
        {R"({"s":["a","b","c","d\"\\\n",true,false,null,-0.5e-12,1E+99,{},[],{"k":[1]}]})", true},
        {" {\"k\" : [ 1 , 2 , 3 , 4 ]  ,\n\t\"m\":[1,2,3,[4,5,6,7]]} ", true},
        {R"({"list":[1,2,3]})", false},                  // nothing to cut
        {R"([1,2,3,"\u00e9"])", false},                  // an escape the parser decodes
        {"[1,2,3,\"\xc3\xa9\"]", false},                 // a byte the parser checks as UTF-8
        {"[1,2,3,\"\xff\"]", false},
        {R"([1,2,3,1e100])", false},                     // a number near overflow
        {R"([1,2,3,1e400])", false},
        {"// note\n[1,2,3,4]", false},                   // a comment anywhere
        {"[1,2,3,4] /* note */", false},
        {R"([1,2,3,{"a":]}])", false},                   // a fault in the tail
        {R"([1,2,3,4,])", false},
        {R"([1,2,3,tru])", false},
        {R"([1,2,3,01])", false},
        {"[1,2,3,4", false},
        {"[1,2,3," + deep + "]", false},                 // nesting past the limit in the tail
        {R"([1,2,3,4] x)", true},                        // a fault outside it: the parser still sees it
        {R"({"a":[1,2,3,4],})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const auto trimmed = SaveArrayTrim::Trim(c.text, kBound, 256);
        EXPECT_EQ(trimmed.has_value(), c.trimmed);
        const Built whole = Build(c.text);
        if (!trimmed) continue;
        Built cut = Build(trimmed->text);
        EXPECT_TRUE(cut.cuts.empty()) << "the builder found more to cut: " << trimmed->text;
        for (const auto& k : trimmed->cuts) cut.cuts.emplace_back(k.member, k.entries);
        EXPECT_EQ(cut.read, whole.read) << trimmed->text;
        if (!whole.read) continue;
        EXPECT_EQ(cut.tree, whole.tree);
        EXPECT_EQ(cut.cuts, whole.cuts);
    }
}

}  // namespace
}  // namespace campfire
