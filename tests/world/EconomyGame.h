#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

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
    // Its tests lay out a fresh game's records themselves, the tutorial gates with them: the
    // tutorials stay as the folder has them unless a test asks for all of them done.
    bool tutorialsDone = false;

    std::unique_ptr<testing::TestGame> Boot() {
        testing::TestGame::Options options;
        if (!content.empty()) {
            options.contentDir = _scratch.Path() / "content";
            std::filesystem::copy(Game::DefaultContentDir(), options.contentDir, std::filesystem::copy_options::recursive);
            for (const auto& [path, text] : content) Put(options.contentDir / path, text);
        }
        options.dataDir = _scratch.Path() / "data";
        options.configure = configure;
        // Until they start from every tutorial done, these games play no script of their own.
        options.tutorialScripts = tutorialScripts ? tutorialScripts : std::make_shared<testing::TutorialScriptTable>();
        options.tutorialsDone = tutorialsDone;
        for (const auto& [name, text] : saves)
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
