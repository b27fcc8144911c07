/*
 * Checks how a config service turns JSON documents into lists of typed records, and which results
 * it keeps in its cache. Each test writes documents through a ContentFolder, reads them back
 * through the service and compares the records, the cache state and the log. Rewriting a document
 * between two reads shows whether its text was read again, and equal pointers show that two calls
 * returned the same list. The last test runs a table of bad documents, with a new folder, log
 * capture and service for each case and only the worker pool shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/configs/LocalConfigsService.h"
#include "engine/assets/Assets.h"
#include "engine/platform/ThreadPool.h"
#include "tests/core/configs/ConfigTestSupport.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using engine::log::Level;
using config_testing::ContentFolder;
using config_testing::LogCapture;
using config_testing::SampleDepositJson;
using config_testing::SampleObservatoryJson;
using config_testing::SampleObservatoryUpgradesJson;
using config_testing::SampleResourceJson;

// The order of the members matters: the assets need the root of the content folder, and the
// service takes the assets and the pool. They are destroyed in reverse, so the service goes before
// the things it was given. GoogleTest builds a new fixture for each test, so no cache entry passes
// from one test to the next.
class LocalConfigsServiceTest : public ::testing::Test {
protected:
    ContentFolder content;
    LogCapture logs;
    engine::platform::ThreadPool workers{1};
    engine::Assets assets{content.Root()};
    LocalConfigsService service{assets, workers};
};

// Index 0 adds nothing to the name, so it reads "MapDataDeposites_", while 1 reads
// "MapDataDeposites_1" and 12 reads "MapDataDeposites_12". The Ids are written as texts and still
// compare equal to the int index, so "12" is converted to 12 on the way.
TEST_F(LocalConfigsServiceTest, IndexAboveZeroAppendsItsDigitsToTheDocumentName) {
    content.WriteJson("MapDataDeposites_", R"([{"Id": "0"}])");
    content.WriteJson("MapDataDeposites_1", R"([{"Id": "1"}])");
    content.WriteJson("MapDataDeposites_12", R"([{"Id": "12"}])");

    for (int index : {0, 1, 12}) {
        const auto list = service.GetConfigList<SampleDepositJson>(index);
        // An ASSERT, because the lines after it dereference the list.
        ASSERT_TRUE(list) << index;
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front().Id, index);
    }
    EXPECT_TRUE(service.IsCached("MapDataDeposites_"));
    EXPECT_TRUE(service.IsCached("MapDataDeposites_1"));
    // The name that index 0 would have if its digit were appended.
    EXPECT_FALSE(service.IsCached("MapDataDeposites_0"));
}

// The document changes between the reads, so Level 1 in the second list can only come from the
// cache. One read takes the name from the record type and the other is given "Resources", and both
// reach the same entry.
TEST_F(LocalConfigsServiceTest, ADocumentReadTwiceAsTheSameTypeIsParsedOnce) {
    content.WriteJson("Resources", R"([{"Level": 1}])");
    const auto first = service.GetConfigList<SampleResourceJson>();
    content.WriteJson("Resources", R"([{"Level": 2}])");
    const auto second = service.GetDataList<SampleResourceJson>("Resources");

    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(second->front().Level, 1);
}

// Both record types read the document "Observatory", and the cache holds one entry for that name.
// A read as the other type can't use the entry, so it parses the current text and takes its place.
TEST_F(LocalConfigsServiceTest, ReadingAnotherTypeUnderTheSameNameParsesAgainAndReplacesTheEntry) {
    content.WriteJson("Observatory", R"([{"Level": 1, "UpgradeTime": "1;2"}])");
    const auto upgrades = service.GetConfigList<SampleObservatoryUpgradesJson>();
    ASSERT_TRUE(upgrades);
    EXPECT_EQ(upgrades->front().Level, 1);

    content.WriteJson("Observatory", R"([{"Level": 2, "UpgradeTime": "3;4"}])");
    const auto observatory = service.GetConfigList<SampleObservatoryJson>();
    ASSERT_TRUE(observatory);
    // The text "3;4" is split at the semicolon into the floats 3 and 4.
    EXPECT_EQ(observatory->front().UpgradeTime, (std::vector<float>{3.f, 4.f}));

    // The first type's entry was replaced, so it is read from the document again.
    content.WriteJson("Observatory", R"([{"Level": 3}])");
    const auto again = service.GetConfigList<SampleObservatoryUpgradesJson>();
    ASSERT_TRUE(again);
    // The test still owns the first list, so a new list can't get the same address by chance and
    // the comparison is meaningful.
    EXPECT_NE(again.get(), upgrades.get());
    EXPECT_EQ(again->front().Level, 3);
    EXPECT_EQ(upgrades->front().Level, 1) << "a list handed out earlier stays valid";
}

// An empty array counts as a successful read: the list is non-null with no items, it is cached,
// and nothing is logged as a warning or error. Only the first item needs a fallback, a default
// record.
TEST_F(LocalConfigsServiceTest, AnEmptyArrayIsCachedAsAnEmptyListAndItsFirstItemIsTheDefaultRecord) {
    content.WriteJson("Resources", "[]");
    const auto list = service.GetConfigList<SampleResourceJson>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(service.IsCached("Resources"));
    EXPECT_EQ(service.GetConfigFirstItem<SampleResourceJson>(), SampleResourceJson{});

    content.WriteJson("MapDataDeposites_1", R"([{"Id": 5}, {"Id": 6}])");
    // The argument picks the document, not the record: index 1 opens "MapDataDeposites_1" and
    // gives its first Id, 5, not the 6 of its second record.
    EXPECT_EQ(service.GetConfigFirstItem<SampleDepositJson>(1).Id, 5);
    EXPECT_EQ(logs.Count(Level::Error) + logs.Count(Level::Warning), 0);
}

TEST_F(LocalConfigsServiceTest, PutToCacheKeepsTheFirstEntryForAName) {
    // Makes a shared list of one record whose level tells the puts apart.
    auto record = [](int level) {
        SampleResourceJson r;
        r.Level = level;
        return std::make_shared<const std::vector<SampleResourceJson>>(std::vector<SampleResourceJson>{r});
    };
    // The list type is spelled out because it can't be deduced from nullptr.
    service.PutToCache<std::vector<SampleResourceJson>>("Resources", nullptr);
    EXPECT_FALSE(service.IsCached("Resources")) << "nothing to cache";

    service.PutToCache("Resources", record(1));
    service.PutToCache("Resources", record(2));
    content.WriteJson("Resources", R"([{"Level": 3}])");
    // Three sources compete for the name: the put of level 1, the put of level 2 and the document
    // with level 3. The first one in wins.
    EXPECT_EQ(service.GetConfigList<SampleResourceJson>()->front().Level, 1);

    // An entry read on demand also wins over a later put.
    content.WriteJson("MapDataDeposites_1", R"([{"Id": 1}])");
    const auto read = service.GetConfigList<SampleDepositJson>(1);
    service.PutToCache("MapDataDeposites_1",
                       std::make_shared<const std::vector<SampleDepositJson>>(std::vector<SampleDepositJson>(3)));
    // The later put held three default records; the same pointer as before shows that it changed
    // nothing.
    EXPECT_EQ(service.GetConfigList<SampleDepositJson>(1).get(), read.get());
}

// A failed read isn't remembered, so a document that appears later is picked up by the next call
// without any reset.
TEST_F(LocalConfigsServiceTest, AMissingDocumentGivesNullCachesNothingAndIsFoundOnceItExists) {
    EXPECT_FALSE(service.GetConfigList<SampleResourceJson>());
    EXPECT_FALSE(service.IsCached("Resources"));
    EXPECT_EQ(service.GetConfigFirstItem<SampleResourceJson>(), SampleResourceJson{});
    // Two reads have failed by now. The check leaves open whether the second one logs its own
    // warning.
    EXPECT_GE(logs.Count(Level::Warning, "Json/Resources.json"), 1);

    content.WriteJson("Resources", R"([{"Level": 4}])");
    const auto list = service.GetConfigList<SampleResourceJson>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->front().Level, 4);
}

// The text breaks off after a comma with the array still open. A failed parse leaves no entry, so
// the corrected document is parsed on the next call.
TEST_F(LocalConfigsServiceTest, AMalformedDocumentLogsTheParserMessageAndIsReadAgainNextTime) {
    content.WriteJson("Resources", R"([{"Level": 1},)");
    EXPECT_FALSE(service.GetConfigList<SampleResourceJson>());
    EXPECT_FALSE(service.IsCached("Resources"));
    EXPECT_EQ(logs.Count(Level::Error, "parse error"), 1);
    EXPECT_EQ(logs.Count(Level::Error, "Json/Resources.json"), 1);

    content.WriteJson("Resources", R"([{"Level": 1}])");
    EXPECT_TRUE(service.GetConfigList<SampleResourceJson>());
}

TEST_F(LocalConfigsServiceTest, RequestFileReadsTheTextOnAWorker) {
    content.WriteJson("Resources", R"([{"Level": 1}])");
    const auto found = service.RequestFile("Resources");
    const auto missing = service.RequestFile("Nothing");
    // The text is read on a pool thread, so both requests are waited for before their results are
    // looked at. A request for a missing document finishes too, with Found() false.
    found->Wait();
    missing->Wait();

    EXPECT_EQ(found->ResourcePath(), "Json/Resources.json");
    ASSERT_TRUE(found->Found());
    EXPECT_EQ(*found->Text(), R"([{"Level": 1}])");
    EXPECT_FALSE(missing->Found());
    EXPECT_FALSE(service.IsCached("Resources")) << "a request only reads text";
}

// Bad documents of every kind: the game reads what it can and never fails.
struct BadDocumentCase {
    const char* what;
    const char* text;
    // Also the expected cache state: a document that gives a list is cached, and one that gives
    // null is not.
    bool givesList;
    // Compared only when a list is returned, so it stays empty in the rows that expect null.
    std::vector<SampleResourceJson> records;
    const char* errorPart;  // expected in an error line; null: no error or warning at all
};

SampleResourceJson Resource(eResourceItem type, int level, double price, std::vector<int> weights, std::string title) {
    return SampleResourceJson{type, level, price, std::move(weights), std::move(title)};
}

// The patterns are regular expressions, so brackets and dots that belong to the log text are
// escaped, and \d+ stands for whichever index or number is printed.
TEST_F(LocalConfigsServiceTest, BadDocumentsAreReadLenientlyOrLeftOutWithALogLine) {
    testsupport::ExpectLog(R"(Cannot convert \[Resources\[\d+\] = x\], with type string to record)");
    testsupport::ExpectLog(R"(Cannot convert \[Resources\[\d+\] = null\], with type null to record)");
    testsupport::ExpectLog(R"(Cannot convert \[Resources\[\d+\] = \[\.\.\. \d+ elements\]\], with type array to record)");
    testsupport::ExpectLog(R"(Cannot convert \[Resources\[\d+\]\.Price = cheap\], with type string to double)");
    testsupport::ExpectLog(R"(Cannot convert \[Resources\[\d+\]\.Title = \d+\], with type integer to string)");
    // Stands for a record in which no field could be read. The rows that set only Level show some
    // of its values: type Undefined, price 1.5, no weights and the title "none".
    const SampleResourceJson fresh;
    // Damage is contained at the smallest level that works. Broken JSON or a top level that isn't
    // an array loses the whole list, a non-object element loses only itself, and a wrong-typed
    // field only its own value. In the row with six elements two objects remain, and
    // "Resources[1]" names the 5 by its place in the document. " Wood " matches its enum name
    // despite the spaces, while "wood" doesn't, because case counts.
    const std::vector<BadDocumentCase> cases = {
        {"malformed JSON", R"([{"Level": 1,])", false, {}, "parse error"},
        {"truncated", R"([{"Level")", false, {}, "parse error"},
        {"empty text", "", false, {}, "parse error"},
        {"object, not an array", R"({"Level": 1})", false, {}, "not an array"},
        {"number, not an array", "42", false, {}, "not an array"},
        {"elements that are not objects are skipped", R"([{"Level": 2}, 5, "x", null, [1], {"Level": 3}])", true,
         {Resource(eResourceItem::Undefined, 2, 1.5, {}, "none"), Resource(eResourceItem::Undefined, 3, 1.5, {}, "none")},
         "Resources[1]"},
        {"wrong-typed fields keep their values",
         R"([{"Level": "abc", "Price": "cheap", "Type": 3, "Weights": {"a": 1}, "Title": 12}])", true, {fresh},
         "Resources[0].Level"},
        {"texts for numbers, names for enums, lists as text",
         R"([{"Level": "12", "Type": " Wood ", "Weights": "1;2;3", "Price": 2.5, "Title": "Logs"}])", true,
         {Resource(eResourceItem::Wood, 12, 2.5, {1, 2, 3}, "Logs")}, nullptr},
        {"missing keys and nulls keep the defaults", R"([{}, {"Level": null, "Type": null, "Weights": ""}])", true,
         {fresh, fresh}, nullptr},
        {"an unknown enum name keeps the default", R"([{"Type": "wood"}])", true, {fresh}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContentFolder folder;
        LogCapture captured;
        engine::Assets caseAssets(folder.Root());
        // Every case writes the same document name, so a shared service would answer later cases
        // from the cache.
        LocalConfigsService caseService(caseAssets, workers);
        folder.WriteJson("Resources", c.text);

        const auto list = caseService.GetConfigList<SampleResourceJson>();
        EXPECT_EQ(static_cast<bool>(list), c.givesList);
        EXPECT_EQ(caseService.IsCached("Resources"), c.givesList);
        if (list) {
            EXPECT_EQ(*list, c.records);
        }
        if (c.errorPart) {
            // One bad document can log several lines, so one line with the expected part is
            // enough.
            EXPECT_GE(captured.Count(Level::Error, c.errorPart), 1);
        } else {
            EXPECT_EQ(captured.Count(Level::Error) + captured.Count(Level::Warning), 0);
        }
    }
}

}  // namespace
}  // namespace campfire
