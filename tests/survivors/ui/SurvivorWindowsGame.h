#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/LogWatch.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/survivors/SurvivorsTestContent.h"
#include "tests/world/EconomyGame.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire::survivors_testing {

// The whole game on a prepared save for the survivor windows: the survivors and resources
// records a test names, then a booted game whose windows the test opens and taps.
class SurvivorWindowsGame {
public:
    economy_testing::EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;

    // `raw` lists the assigned ids of wood, stone, iron, food and herbs (unlocked when present).
    static std::string ResourcesSave(const std::vector<std::vector<int>>& raw) {
        std::string out = R"({"raw_res":[)";
        for (std::size_t i = 0; i < 5; ++i) {
            std::string ids;
            if (i < raw.size())
                for (std::size_t k = 0; k < raw[i].size(); ++k) ids += (k ? "," : "") + std::to_string(raw[i][k]);
            out += (i ? "," : "") + std::string(R"({"assign":[)") + ids + R"(],"type":)" + std::to_string(i + 1) +
                   R"(,"stype":0,"amt":0,"unlock":)" + (i < raw.size() ? "true" : "false") + "}";
        }
        return out + R"(],"ref_res":[],"item_res":[],"fresh":false})";
    }

    void Boot() {
        // The tests' short survivor lists leave the island's later castaways without a record.
        testsupport::AllowLog("SURVIVORS :: the castaway .* which is not configured; it is left out");
        game = setup.Boot();
        if (!game->StartSequenceFinished()) throw std::runtime_error("the game did not start");
    }

    SurvivorsModel& Survivors() { return game->Model<SurvivorsModel>(); }
    ResourcesModel& Resources() { return game->Model<ResourcesModel>(); }
    Survivor* S(int id) { return Survivors().GetSurvivor(id); }
    RawResource* Raw(eResourceItem r) { return Resources().GetRawResource(r); }

    template <class W>
    W& Find() {
        auto* w = game->Game().Runtime().Scenes().FindObjectOfType<W>();
        if (!w) throw std::runtime_error("no such window on screen");
        return *w;
    }
    static std::string Text(const engine::Label* label) { return label ? label->text : "<none>"; }

    // A finger on a control, through the UI event system; the single-click strategy lets the
    // click through a moment later.
    void TapOn(const engine::Component* control, double settle = 0.2) { game->TapOn(control, settle); }
};

}  // namespace campfire::survivors_testing
