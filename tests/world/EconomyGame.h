#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/TextEncoding.h"
#include "tests/harness/TestGame.h"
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
    static constexpr const char* kTutorialsDoneSave =
        R"({"active":0,"fin":[{"TutorialType":1},{"TutorialType":2},{"TutorialType":3},{"TutorialType":4},{"TutorialType":5},)"
        R"({"TutorialType":6},{"TutorialType":7},{"TutorialType":8},{"TutorialType":9},{"TutorialType":10},{"TutorialType":11}],)"
        R"("cin_finish":false,"dial_dis":false,"speed_up":true,"fresh":false})";

    std::unique_ptr<testing::TestGame> Boot() {
        testing::TestGame::Options options;
        if (!content.empty()) {
            options.contentDir = _scratch.Path() / "content";
            std::filesystem::copy(Game::DefaultContentDir(), options.contentDir, std::filesystem::copy_options::recursive);
            for (const auto& [path, text] : content) Put(options.contentDir / path, text);
        }
        options.dataDir = _scratch.Path() / "data";
        options.configure = configure;
        options.tutorialScripts = tutorialScripts;
        options.tutorialsDone = false;  // the record below, or the test's own
        auto documents = saves;
        if (tutorialsDone) documents.try_emplace("TutorialModelSave", kTutorialsDoneSave);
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
