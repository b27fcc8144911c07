/*
 * Runs one test body over a table of cases, each of which breaks one document of the island in its
 * own copy of the content. A case supplies a function that does the damage, the text the log must
 * contain and a function that checks the result. The body copies the content, lets the case break
 * it, boots the game, runs it for a second and then makes the shared checks before the case's own.
 * The JSON helpers edit documents on disk before the boot; the view helpers look into the running
 * game after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "world/camera/CameraController.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/objectives/BasicObjective.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using campfire::BasicObjective;
using campfire::BasicResourceDeposit;
using campfire::testing::TestGame;

// A missing or malformed file makes the parser throw, so a case whose setup fails is reported
// instead of running on unbroken content.
json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}
void Write(const fs::path& file, const json& doc) { std::ofstream(file) << doc.dump(1); }
// The function changes the parsed document in place and the file is rewritten afterwards. If the
// change throws, the file is left as it was.
void Edit(const fs::path& file, const std::function<void(json&)>& change) {
    json doc = Read(file);
    change(doc);
    Write(file, doc);
}

// Returns a reference into the list, so callers edit the document itself; it must not be kept once
// the list grows or the document is gone. The first match wins. A name that is not found throws,
// so a case cannot quietly break nothing after an object is renamed in the map.
json& Named(json& list, const std::string& name) {
    for (auto& o : list)
        if (o.value("name", "") == name) return o;
    throw std::runtime_error("no " + name + " in the shipped map");
}
// Indexing a key that is absent creates a null there; Named finds nothing in a null and throws, so
// a wrong layout still shows.
json& MapObjects(json& scene) { return scene["objects"]; }
json& DepositNode(json& scene, const std::string& name) { return Named(Named(MapObjects(scene), "Deposits")["children"], name); }
// The component of that type, or the first that has that field (a deposit's kind names its type).
json& Component(json& node, const std::string& typeOrField) {
    // Both tests are made on each component in turn. "ReplaceTargetObjective" is found by its
    // type, while "_uniqId" is found by the field, whichever kind of deposit holds it.
    for (auto& c : node["components"])
        if (c.value("type", "") == typeOrField || c.contains(typeOrField)) return c;
    throw std::runtime_error("no " + typeOrField + " component");
}

// Null when no deposit view has that name, so callers assert on the result before they use it.
BasicResourceDeposit* DepositView(TestGame& game, const std::string& name) {
    for (auto* d : game.Game().Runtime().Scenes().FindObjectsOfType<BasicResourceDeposit>())
        if (d->Object().Name() == name) return d;
    return nullptr;
}
BasicObjective* ObjectiveView(TestGame& game, const std::string& name) {
    for (auto* o : game.Game().Runtime().Scenes().FindObjectsOfType<BasicObjective>())
        if (o->Object().Name() == name) return o;
    return nullptr;
}
// Counts what the model holds, not the views in the scene: a view left without a deposit is still
// found by name but is not in this number.
std::size_t ActiveDeposits(TestGame& game) { return game.Model<campfire::MapDepositesModel>().ActiveDeposits().size(); }

// Read from the shipped content and not from the broken copy, so the expected numbers follow the
// map when deposits are added or removed.
int ShippedDeposits() {
    json scene = Read(fs::path(CAMPFIRE_CONTENT_DIR) / "Scenes" / "Map_1.json");
    return static_cast<int>(Named(MapObjects(scene), "Deposits")["children"].size());
}

struct BrokenCase {
    const char* what;
    // Called with the copied content folder before the game boots.
    std::function<void(const fs::path& content)> breakIt;
    const char* logged;  // the one line that says what was wrong; every error line says it
    // Called last, on the running game, after the checks that all cases share.
    std::function<void(TestGame&)> expectInert;
};

class BrokenIsland : public ::testing::TestWithParam<BrokenCase> {};

// One document of the island broken per case, in a copy of the content, on a save that starts on
// the island: the game boots through it and keeps running frames, the fault is named in the log
// (and nothing else is an error), the broken view stays inert while the rest of the map works.
TEST_P(BrokenIsland, TheGameGoesOnWithTheBrokenViewInert) {
    const BrokenCase& c = GetParam();
    testsupport::ScratchFolder scratch;
    const fs::path content = scratch.Path() / "content";
    fs::copy(campfire::Game::DefaultContentDir(), content, fs::copy_options::recursive);
    // Must come before Boot, which reads the documents.
    c.breakIt(content);
    testsupport::PutSaveDocument(scratch.Path() / "data", "TutorialModelSave", R"({"active":0,"fin":[],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");

    TestGame::Options options;
    options.contentDir = content;
    options.dataDir = scratch.Path() / "data";
    auto game = TestGame::Boot(std::move(options));
    ASSERT_TRUE(game->StartSequenceFinished());
    // An assertion, because some of the cases' checks use this scene without testing it for null.
    ASSERT_NE(game->Game().Runtime().Scenes().FindScene("Map_1"), nullptr);
    // Frames after the start give a broken view the chance to fail in its updates too, not only
    // while it is being set up.
    game->Advance(1.0);

    // This and the loop below work in both directions: the fault must be logged, at whatever
    // level, and no error line may be about something else. A second error with another text fails
    // the case.
    EXPECT_TRUE(game->Logged(c.logged)) << c.what;
    for (const auto& line : game->LogLines())
        if (line.rfind("error:", 0) == 0) {
            EXPECT_NE(line.find(c.logged), std::string::npos) << line;
        }
    EXPECT_TRUE(game->Model<campfire::CameraController>().HasSceneConfig()) << "the rig still has a view";
    c.expectInert(*game);
}

const auto kScene = [](const fs::path& content) { return content / "Scenes" / "Map_1.json"; };

// The order counts: CaseName finds a case's name by its position here.
const BrokenCase kCases[] = {
        BrokenCase{"a scene object made from a template that does not exist",
                   [](const fs::path& content) {
                       Edit(kScene(content), [](json& s) {
                           // A list of name and value pairs becomes a JSON object, here a new
                           // entry at the top level of the map.
                           MapObjects(s).push_back({{"template", "Templates/NoSuchRock"}, {"name", "Odd"}, {"position", {0, 0, 0}}});
                       });
                   },
                   "NoSuchRock",
                   [](TestGame& game) {
                       EXPECT_EQ(game.Game().Runtime().Scenes().FindScene("Map_1")->Find("Odd"), nullptr);
                       // The failed object must not take others with it, so the number of deposits
                       // stays that of the shipped map.
                       EXPECT_EQ(static_cast<int>(ActiveDeposits(game)), ShippedDeposits());
                   }},
        BrokenCase{"a component type nobody registered, on a deposit",
                   [](const fs::path& content) {
                       Edit(kScene(content), [](json& s) { DepositNode(s, "Tree_1")["components"].push_back({{"type", "NoSuchComponent"}}); });
                   },
                   "unknown component type \"NoSuchComponent\"",
                   [](TestGame& game) {
                       auto* tree = DepositView(game, "Tree_1");
                       ASSERT_NE(tree, nullptr);
                       EXPECT_NE(tree->Deposit(), nullptr) << "the deposit's own component still works";
                       EXPECT_EQ(static_cast<int>(ActiveDeposits(game)), ShippedDeposits());
                   }},
        BrokenCase{"two trees with one id",
                   [](const fs::path& content) {
                       // Tree_2 is given the id that Tree_1 has. The first keeps its deposit and
                       // the second gets none, so the model holds one fewer than the map ships.
                       Edit(kScene(content), [](json& s) { Component(DepositNode(s, "Tree_2"), "_uniqId")["_uniqId"] = 1; });
                   },
                   "another deposit already has this id",
                   [](TestGame& game) {
                       auto* first = DepositView(game, "Tree_1");
                       auto* second = DepositView(game, "Tree_2");
                       ASSERT_TRUE(first && second);
                       EXPECT_NE(first->Deposit(), nullptr);
                       EXPECT_EQ(second->Deposit(), nullptr);
                       EXPECT_EQ(static_cast<int>(ActiveDeposits(game)), ShippedDeposits() - 1);
                   }},
        BrokenCase{"an objective site whose id the objectives document does not list",
                   [](const fs::path& content) {
                       Edit(kScene(content), [](json& s) {
                           auto& site = Named(Named(MapObjects(s), "Objectives")["children"], "Objective_2");
                           // The site stays in the scene and only its id changes, so the view is
                           // created and then finds no data for 99.
                           Component(site, "ReplaceTargetObjective")["_objectiveID"] = 99;
                       });
                   },
                   "objective view 99 is not configured",
                   [](TestGame& game) {
                       auto* site = ObjectiveView(game, "Objective_2");
                       ASSERT_NE(site, nullptr);
                       EXPECT_EQ(site->ObjectiveData(), nullptr);
                       EXPECT_FALSE(site->_objectiveClickView->ActiveSelf()) << "no marker to tap";
                       auto* bridge = ObjectiveView(game, "Objective_1");
                       ASSERT_NE(bridge, nullptr);
                       EXPECT_NE(bridge->ObjectiveData(), nullptr) << "the other sites still work";
                   }},
        BrokenCase{"a camera document without the island's entry",
                   [](const fs::path& content) {
                       Edit(content / "Configs" / "CameraConfig.json", [](json& c) {
                           auto& scenes = c["_scenesConfigs"];
                           // erase returns the iterator after the removed entry, so the loop steps
                           // on by itself only when nothing was removed; stepping in both cases
                           // would skip an entry.
                           for (auto it = scenes.begin(); it != scenes.end();)
                               it = it->value("Scene", "") == "Map_1" ? scenes.erase(it) : it + 1;
                       });
                   },
                   "no camera entry for Map_1",
                   [](TestGame& game) {
                       auto& camera = game.Model<campfire::CameraController>();
                       // The shared checks have already required a config. This one shows that it
                       // belongs to another scene, so the camera fell back on one of the entries
                       // that were left.
                       EXPECT_NE(camera.SceneConfig()->Scene, campfire::Constants::Scenes::Maps::Map_1);
                       EXPECT_EQ(static_cast<int>(ActiveDeposits(game)), ShippedDeposits());
                   }},
        BrokenCase{"the camp's trees configured with a stock of 0",
                   [](const fs::path& content) {
                       Edit(content / "Json" / "MapDataDeposites_1.json", [](json& list) {
                           // Only the tree with index 1 is changed, and both fields are zeroed in
                           // each of its resources; the other deposits keep their stock.
                           for (auto& d : list)
                               if (d["DepositType"] == "Tree" && d["DepositIndex"] == 1)
                                   for (auto& r : d["Resources"]) r["A"] = r["C"] = 0;
                       });
                   },
                   "has a stock of 0; it yields nothing",
                   [](TestGame& game) {
                       auto* tree = DepositView(game, "Tree_1");
                       // Unlike the other inert deposits, this one does have its Deposit object.
                       // It is inert because it has nothing to give: 5 are asked for and 0 come
                       // back.
                       ASSERT_TRUE(tree && tree->Deposit());
                       auto& model = game.Model<campfire::MapDepositesModel>();
                       EXPECT_EQ(model.CollectFromDeposit(tree->_depositType, tree->_uniqId, campfire::eResourceItem::Wood, 5), 0);
                       auto* rocks = DepositView(game, "Rocks_9");
                       ASSERT_TRUE(rocks && rocks->Deposit());
                       // Collecting 1 from an untouched deposit must give something, which shows
                       // that the 0 above comes from the stock and not from collecting as such.
                       EXPECT_GT(model.CollectFromDeposit(rocks->_depositType, rocks->_uniqId, campfire::eResourceItem::Stone, 1), 0);
                   }},
        BrokenCase{"a maps document without the island's last zone",
                   [](const fs::path& content) {
                       Edit(content / "Json" / "MapsConfig.json", [](json& maps) {
                           auto& zones = maps[0]["Zones"];
                           // Removes the zone from the first map record only. The deposits in the
                           // scene still say zone 4, which now leads nowhere.
                           for (auto it = zones.begin(); it != zones.end();) it = (*it)["Index"] == 4 ? zones.erase(it) : it + 1;
                       });
                   },
                   "the map has no such zone; the deposit stays inert",
                   [](TestGame& game) {
                       int zoneFour = 0;
                       for (auto* d : game.Game().Runtime().Scenes().FindObjectsOfType<BasicResourceDeposit>()) {
                           // The zone is read from the view, which the edit did not touch, so it
                           // tells apart the deposits that must be inert from those that must
                           // work.
                           if (d->_zone == 4) {
                               ++zoneFour;
                               EXPECT_EQ(d->Deposit(), nullptr) << d->Object().Path();
                           } else {
                               EXPECT_NE(d->Deposit(), nullptr) << d->Object().Path();
                           }
                       }
                       // Without this, a map with no deposit in zone 4 would pass while testing
                       // nothing.
                       EXPECT_GT(zoneFour, 0);
                       // Each deposit of the zone is missing from the model: with three of them,
                       // the count would be the shipped number less 3.
                       EXPECT_EQ(static_cast<int>(ActiveDeposits(game)), ShippedDeposits() - zoneFour);
                   }},
};

// The names stand in the order of kCases and are picked by index, so a case that is added, removed
// or moved there needs the same change here. GoogleTest wants them unique and made of letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<BrokenCase>& info) {
    static const char* names[] = {"UnknownTemplate", "UnknownComponent", "DuplicateDepositId", "UnconfiguredObjective",
                                  "NoCameraEntry",   "ZeroStock",        "ZoneMissingFromMapsConfig"};
    return names[info.index];
}

// Makes one test per case, such as
// Island/BrokenIsland.TheGameGoesOnWithTheBrokenViewInert/ZeroStock, so a single case can be run
// with a filter.
INSTANTIATE_TEST_SUITE_P(Island, BrokenIsland, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
