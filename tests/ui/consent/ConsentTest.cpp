/*
 * Boots the whole game with consent left open and checks that the start sequence stops at the
 * consent screen, that confirming stores a key in the preferences file, and that a stored key or
 * the command line lets a start run through. Two boots over one scratch folder behave as two
 * starts by the same player, since the second reads what the first one stored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/consent/CheckConsentCommand.h"
#include "ui/consent/ConsentWindow.h"
#include "engine/di/ProcessRoot.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {
namespace {

using testing::TestGame;

// The tests pass 2 seconds where the start is expected to stop at the screen, and 10 where it must
// reach its end.
std::unique_ptr<TestGame> StartWithoutConsent(const std::filesystem::path& data, double seconds) {
    TestGame::Options options;
    options.dataDir = data;
    options.acceptConsent = false;
    return TestGame::Boot(std::move(options), seconds);
}

ConsentWindow* Window(TestGame& game) { return game.Game().Runtime().Scenes().FindObjectOfType<ConsentWindow>(true); }

TEST(Consent, AFirstStartWaitsForTheConfirmationAndASecondStartSkipsTheScreen) {
    testsupport::ScratchFolder data;
    {
        auto game = StartWithoutConsent(data.Path(), 2.0);
        EXPECT_FALSE(game->StartSequenceFinished());
        EXPECT_TRUE(game->Logged("CONSENT :: waiting for the player to confirm the consent screen"));
        ConsentWindow* window = Window(*game);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsShown());

        // The pages open in the browser and leave the screen up.
        auto& pages = game->Model<engine::platform::UrlOpener>();
        game->TapOn(window->_termsButton, 0.3);
        EXPECT_EQ(pages.OpenedCount(), 1);
        EXPECT_TRUE(pages.LastOpened().starts_with("https://"));
        game->TapOn(window->_privacyButton, 0.3);
        EXPECT_EQ(pages.OpenedCount(), 2);
        EXPECT_TRUE(window->IsShown());
        // Opening the pages must leave the key absent, because its presence alone lets the next
        // start through.
        EXPECT_FALSE(game->Model<engine::platform::Preferences>().HasKey(CheckConsentCommand::save_key));

        // Confirm pressed twice quickly: the first goes on, the second finds nobody listening.
        window->OnConsentAccept();
        window->OnConsentAccept();
        game->Advance(3.0);
        EXPECT_EQ(std::count(game->LogLines().begin(), game->LogLines().end(), "info: CONSENT :: confirmed"), 1);
        EXPECT_TRUE(game->StartSequenceFinished());
        EXPECT_EQ(game->Model<engine::platform::Preferences>().GetInt(CheckConsentCommand::save_key, -1), 1);
    }
    // Read from disk once the block above has destroyed the first game, so the value comes from
    // the file and not from memory. The default of -1 tells a missing key from a stored 0.
    engine::platform::Preferences stored(data / "Preferences.json");
    EXPECT_EQ(stored.GetInt(CheckConsentCommand::save_key, -1), 1);

    auto again = StartWithoutConsent(data.Path(), 10.0);
    EXPECT_TRUE(again->StartSequenceFinished());
    EXPECT_FALSE(again->Logged("CONSENT :: waiting"));
}

TEST(Consent, AnyStoredValueCountsAsConfirmed) {
    testsupport::ScratchFolder data;
    {
        engine::platform::Preferences prefs(data / "Preferences.json");
        // With 0 stored the start still goes through, so what counts is the key and not its value.
        prefs.SetInt(CheckConsentCommand::save_key, 0);
    }
    auto game = StartWithoutConsent(data.Path(), 10.0);
    EXPECT_TRUE(game->StartSequenceFinished());
}

TEST(Consent, TheCommandLineConfirmsAsTheButtonWould) {
    // A boot without options takes its consent from the command line and stores the same 1 as the
    // button.
    auto game = TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_TRUE(game->Logged("CONSENT :: confirmed by the command line"));
    EXPECT_EQ(game->Model<engine::platform::Preferences>().GetInt(CheckConsentCommand::save_key, -1), 1);
}

}  // namespace
}  // namespace campfire
