#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace campfire::oversized_saves {

// A save record grown far past what the shipped configuration can produce: `entries` copies in
// its array, and the most of them any boot may keep (the configuration's own sizes).
struct OversizedSave {
    const char* what;
    const char* record;
    std::string document;
    const char* entryKey;  // counted in the document the game writes back
    std::size_t kept;
};

inline std::string Repeat(std::size_t entries, const auto& entry) {
    std::string out;
    for (std::size_t i = 0; i < entries; ++i) out += (i ? "," : "") + entry(i);
    return out;
}

inline std::vector<OversizedSave> OversizedSaves(std::size_t entries) {
    const auto n = [](std::size_t i) { return std::to_string(i); };
    std::vector<OversizedSave> out;
    // A running first wave: 3 groups of at most 3 slimes.
    out.push_back({"live slimes for a wave of nine", "MapSlimesModelSave",
                   R"({"idx":1,"reward":false,"time":{"timer":30.0,"total":60.0,"group":5.0,"debuff":0.0},)"
                   R"("attack":{"active":true,"toSpawn":0,"total":9,"left":9,"portals":[],"slimes":[)" +
                       Repeat(entries, [](std::size_t) { return std::string(R"({"zone":1,"type":0,"pos":{"x":1.0,"y":0.0,"z":1.0},"hp":10.0,"valid":true})"); }) +
                       R"(]},"fresh":false})",
                   "\"hp\":", 9});
    // Three enemies, each recorded over and over.
    out.push_back({"enemies recorded over and over", "MapEnemiesModellSave",
                   R"({"enemies":[)" + Repeat(entries, [&](std::size_t i) { return R"({"id":)" + n(3001 + i % 3) + R"(,"lvl":1,"cd":-1.0})"; }) +
                       R"(],"fresh":false})",
                   "\"id\":300", 3});  // the island's own enemies have ids of their own
    // The refinery has 4 slots and the workbench 3; each has 10 recipes.
    out.push_back({"craft slots and recipes", "ResourcesCraftingModelSave",
                   R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[)" +
                       Repeat(entries, [&](std::size_t i) {
                           return R"({"ID":)" + n(i) +
                                  R"(,"Unlocked":true,"HasReceiptsInUse":false,"ReceiptdInfo":{"ReceiptID":-1,"CraftInProgress":false,"TimeTotal":0.0,"TimeLeft":0.0}})";
                       }) +
                       R"(],"Receipts":[)" + Repeat(entries, [&](std::size_t i) { return R"({"ID":)" + n(i % 40) + R"(,"Unlocked":true})"; }) +
                       R"(],"LastUnlockedOrderID":0},"workbench":{"IsFeatureUnlocked":false,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"fresh":false})",
                   "{\"ID\":", 4 + 3 + 10 + 10});
    // Eight castaways with three abilities each; the first one's list repeats them.
    out.push_back({"abilities", "SurvivorsModelSave",
                   R"({"survivors":[{"Id":0,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[)" +
                       Repeat(entries, [&](std::size_t i) { return R"({"Type":)" + n(i % 3) + R"(,"Level":2})"; }) + R"(]}],"campfire":1,"fresh":false})",
                   "\"Type\":", 8 * 3});
    // The first castaway free, the rest tied up; as many records of ids the list lacks as the list
    // has survivors (8) wait for it.
    out.push_back({"survivors", "SurvivorsModelSave",
                   R"({"survivors":[)" +
                       Repeat(entries,
                              [&](std::size_t i) {
                                  return R"({"Id":)" + n(i) + R"(,"State":)" + (i == 0 ? "2" : "1") +
                                         R"(,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]})";
                              }) +
                       R"(],"campfire":1,"fresh":false})",
                   "\"Id\":", 8 + 8});
    // The tree has 35 nodes; as many ids it lacks wait for a tree that has them.
    out.push_back({"craft-upgrade nodes", "CraftUpgradesModelSave",
                   R"({"upgrades":[)" + Repeat(entries, [&](std::size_t i) { return R"({"Id":"node_)" + n(i) + R"("})"; }) +
                       R"(],"posX":0.0,"posY":0.0,"fresh":false})",
                   "\"Id\":", 35 + 35});
    return out;
}

}  // namespace campfire::oversized_saves
