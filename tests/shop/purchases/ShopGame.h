#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "world/camera/CameraController.h"

namespace campfire::shop_testing {

// The shipped shop plus a few offers of the tests' own, on the loopback overlay:
//  TEST_GEMS_A, TEST_GEMS_B   Gems, Direct, 100 gems with a first-purchase bonus of 50
//  TEST_COINS_MIX             Consumable, Direct, 10 coins and coins by formula
//  TEST_TICKETS_DIRECT        AdsTickets, Direct, 3 tickets
//  TEST_TOKENS_DIRECT         SpeedUpTokens, Direct, 5 tokens
//  TEST_OFFLINE_HALF          OfflineEarnings (Consumables), Direct, 2.5 hours
// and loot box chances of 60, 30, 10 (BagPack) and 70, 30 with no epic (Suitcase).
class ShopGame {
public:
    // Every tutorial done but those listed; the island loaded. `scripts` gives the listed ones a
    // script when a test starts them.
    std::unique_ptr<testing::TestGame> Boot(std::vector<int> undone = {},
                                            std::shared_ptr<ITutorialScripts> scripts = nullptr) {
        MakeOverlay();
        std::string done;
        for (int t = 1; t <= 11; ++t)
            if (std::find(undone.begin(), undone.end(), t) == undone.end())
                done += (done.empty() ? "" : ",") + std::string(R"({"TutorialType":)") + std::to_string(t) + "}";
        testsupport::PutSaveDocument(_data.Path(), "TutorialModelSave",
                                     R"({"active":)" + std::to_string(activeTutorial) + R"(,"fin":[)" + done + R"(],"cin_finish":true,"dial_dis":false,"speed_up":true,"fresh":false})");
        for (const auto& [name, text] : saves) testsupport::PutSaveDocument(_data.Path(), name, text);
        testing::TestGame::Options o;
        o.contentOverlay = _overlay.Path();
        o.dataDir = _data.Path();
        o.tutorialScripts = std::move(scripts);
        o.probePage = probePage;
        auto game = std::make_unique<testing::TestGame>(std::move(o));
        if (wallClock) game->Game().Runtime().WallClock().Freeze(*wallClock);
        game->Start();
        for (int i = 0; i < 60 * 12 && !game->StartSequenceFinished(); ++i) game->Frame();
        auto& camera = game->Model<CameraController>();
        for (int i = 0; i < 60 * 10 && !camera.HasSceneConfig(); ++i) game->Frame();
        if (!camera.HasSceneConfig()) ADD_FAILURE() << "the island never loaded";
        // The loading screen fades out over the island and holds the touches until it is gone.
        game->Advance(1.0);
        return game;
    }

    // The tutorial a kill interrupted, restarted by the first tutorial check (0: none).
    int activeTutorial = 0;
    // Save documents by record name, written before the start.
    std::vector<std::pair<std::string, std::string>> saves;
    // Documents over the shop's overlay, by path under the content folder ("Json/OfflineProgress.json").
    std::map<std::string, std::string> content;
    // Offers taken out of the shipped shop.
    std::vector<std::string> withoutOffers;
    // The internet check's page (a loopback server's): the game is online.
    std::string probePage;
    // The wall clock, frozen there before the start.
    std::optional<std::chrono::system_clock::time_point> wallClock;

    static ShopOffer& Offer(testing::TestGame& game, const std::string& id) {
        ShopOffer* offer = game.Model<ShopModel>().GetOfferById(id);
        if (!offer) ADD_FAILURE() << "no offer " << id;
        return *offer;
    }

private:
    static nlohmann::json Shipped(const std::string& path) {
        std::ifstream in(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / path);
        return nlohmann::json::parse(in);
    }
    static void Put(const std::filesystem::path& file, const nlohmann::json& doc) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << doc.dump(1);
    }
    static nlohmann::json Currency(const char* currency, double amount, double bonus = 0.0) {
        return {{"RewardType", "Currency"}, {"CurrencyType", currency}, {"Amount", amount}, {"Bonus", bonus}};
    }

    void MakeOverlay() {
        const auto at = _overlay.Path();
        std::filesystem::remove_all(at);
        std::filesystem::copy(testing::TestGame::kLoopbackContent, at, std::filesystem::copy_options::recursive);
        auto offers = Shipped("Json/ShopOffers.json");
        auto config = Shipped("Configs/ShopConfig.json");
        nlohmann::json* consumables = nullptr;
        for (auto& c : config["ShopCategories"])
            if (c["Category"] == "Consumables") consumables = &c["Offers"];
        auto add = [&](const char* id, const char* type, nlohmann::json rewards) {
            offers.push_back({{"Id", id},
                              {"Purchase", {{"Type", "Direct"}, {"CurrencyType", "Undefined"}, {"Amount", 0}}},
                              {"Limit", {{"LimitType", "Unlimited"}, {"LimitsAmount", 0}}},
                              {"Rewards", std::move(rewards)}});
            consumables->push_back({{"Id", id}, {"Type", type}, {"ShopCategory", "Consumables"}, {"UnlockType", "Default"},
                                    {"Name", id}, {"Icon", "Icons/Shop/gems_small"}});
        };
        add("TEST_GEMS_A", "Gems", nlohmann::json::array({Currency("Hard", 100, 50)}));
        add("TEST_GEMS_B", "Gems", nlohmann::json::array({Currency("Hard", 100, 50)}));
        add("TEST_COINS_MIX", "Consumable",
            nlohmann::json::array({Currency("Soft", 10), {{"RewardType", "SoftFormula"}, {"CurrencyType", "Soft"}, {"Amount", 10}}}));
        add("TEST_TICKETS_DIRECT", "AdsTickets", nlohmann::json::array({Currency("AdTicket", 3)}));
        add("TEST_TOKENS_DIRECT", "SpeedUpTokens", nlohmann::json::array({Currency("SpeedUpToken", 5)}));
        add("TEST_OFFLINE_HALF", "OfflineEarnings", nlohmann::json::array({{{"RewardType", "OfflineEarnings"}, {"Amount", 2.5}}}));
        auto boxes = Shipped("Json/ShopLootBoxes.json");
        for (auto& box : boxes) {
            if (box["Type"] == "BagPack")
                box["Items"] = {{{"Rarity", "Common"}, {"Weight", 60}, {"MaxCount", 0}},
                                {{"Rarity", "Rare"}, {"Weight", 30}, {"MaxCount", 0}},
                                {{"Rarity", "Epic"}, {"Weight", 10}, {"MaxCount", 1}}};
            if (box["Type"] == "Suitcase")
                box["Items"] = {{{"Rarity", "Common"}, {"Weight", 70}, {"MaxCount", 0}}, {{"Rarity", "Rare"}, {"Weight", 30}, {"MaxCount", 0}}};
        }
        for (const auto& id : withoutOffers) {
            offers.erase(std::remove_if(offers.begin(), offers.end(), [&](const nlohmann::json& o) { return o["Id"] == id; }), offers.end());
            for (auto& c : config["ShopCategories"]) {
                auto& list = c["Offers"];
                list.erase(std::remove_if(list.begin(), list.end(), [&](const nlohmann::json& o) { return o["Id"] == id; }), list.end());
            }
        }
        Put(at / "Json" / "ShopOffers.json", offers);
        Put(at / "Configs" / "ShopConfig.json", config);
        Put(at / "Json" / "ShopLootBoxes.json", boxes);
        for (const auto& [path, text] : content) {
            std::filesystem::create_directories((at / path).parent_path());
            std::ofstream(at / path) << text;
        }
    }

    testsupport::ScratchFolder _overlay;
    testsupport::ScratchFolder _data;
};

}  // namespace campfire::shop_testing
