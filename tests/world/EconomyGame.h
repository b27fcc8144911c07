#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/TextEncoding.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/ScratchFolder.h"

namespace campfire::economy_testing {

// The whole game on its shipped content, with some documents replaced: configuration
// documents by their path under the content folder ("Json/Resources.json"), save documents by
// their record name ("ResourcesModelSave").
class EconomyGame {
public:
    std::map<std::string, std::string> content;
    std::map<std::string, std::string> saves;
    // Extra bindings after the game's own.
    std::function<void(GameBindings&)> configure;
    // Tutorial scripts the game may start (tests/harness/TutorialScriptTable.h).
    std::shared_ptr<ITutorialScripts> tutorialScripts;
    // Every tutorial done, none running; off for a test of a first start or of a gate a tutorial
    // still holds shut. A TutorialModelSave in `saves` wins. The opening cutscene stays unseen,
    // so the game stays in its first scene and the test's own objects have it to themselves.
    bool tutorialsDone = true;
    // With tutorialsDone: the tutorials (1..11) left undone, for a test of the gate one holds shut.
    std::vector<int> tutorialsLeft;

    std::string TutorialsSave() const {
        std::string done;
        for (int t = 1; t <= 11; ++t)
            if (std::find(tutorialsLeft.begin(), tutorialsLeft.end(), t) == tutorialsLeft.end())
                done += (done.empty() ? "" : ",") + std::string(R"({"TutorialType":)") + std::to_string(t) + "}";
        return R"({"active":0,"fin":[)" + done + R"(],"cin_finish":false,"dial_dis":false,"speed_up":true,"fresh":false})";
    }

    std::unique_ptr<testing::TestGame> Boot() {
        testing::TestGame::Options options;
        if (!content.empty()) {
            options.contentDir = _scratch.Path() / "content";
            std::filesystem::copy(Game::DefaultContentDir(), options.contentDir, std::filesystem::copy_options::recursive);
            for (const auto& [path, text] : content) Put(options.contentDir / path, text);
        }
        options.dataDir = _scratch.Path() / "data";
        options.configure = configure;
        // The gate tests' own tutorials stay undone: no script plays in them unless the test gives one.
        options.tutorialScripts = tutorialScripts ? tutorialScripts : std::make_shared<testing::TutorialScriptTable>();
        options.tutorialsDone = false;  // the record below, or the test's own
        auto documents = saves;
        if (tutorialsDone) documents.try_emplace("TutorialModelSave", TutorialsSave());
        for (const auto& [name, text] : documents)
            Put(options.dataDir / "QV" / "Saves" / (name + ".jsf"), engine::platform::TextEncoding::EncodeUtf16LeWithBom(text));
        return testing::TestGame::Boot(std::move(options), 10.0);
    }

    const std::filesystem::path& Scratch() const { return _scratch.Path(); }

private:
    static void Put(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    testsupport::ScratchFolder _scratch;
};

}  // namespace campfire::economy_testing
