#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/hud/PickaxeHUDBoss.h"
#include "pickaxe/popups/PickaxeBossPopup.h"
#include "tests/harness/TestGame.h"
#include "ui/navigation/IPickaxeMode.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire::popupstest {

using campfire::testing::TestGame;

// The content copy the tests boot over, with one shipped document replaced by `edit` of it.
inline std::filesystem::path EditedOverlay(const std::string& tag, const std::string& document,
                                           const std::function<void(std::string&)>& edit) {
    const auto overlay = std::filesystem::temp_directory_path() / ("pickpop-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(overlay);
    std::filesystem::copy(TestGame::kLoopbackContent, overlay, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(overlay / "Json");
    std::ifstream in(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Json" / document);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    edit(text);
    std::ofstream(overlay / "Json" / document) << text;
    return overlay;
}

// A player of the finished tutorials on the expedition, idling, the HUD's boss button at hand.
struct Expedition {
    std::unique_ptr<TestGame> game;
    PickaxeModel* pickaxe = nullptr;
    PickaxeHUDBoss* hud = nullptr;

    explicit Expedition(TestGame::Options options = {}) : game(TestGame::BootOnTheIsland(std::move(options))) {
        pickaxe = &game->Model<PickaxeModel>();
        game->Model<IPickaxeMode>().SwitchToPickaxeMode();
        for (int i = 0; i < 600 && !pickaxe->IsPickaxeLoaded(); ++i) game->Frame();
        game->Advance(0.5);
        hud = game->Game().Runtime().Scenes().FindObjectOfType<PickaxeHUDBoss>(true);
    }
    PickaxeBattle& Battle() { return *pickaxe->SaveData->PickaxeBattle; }
    WindowsService& Windows() { return game->Model<WindowsService>(); }
    template <class W>
    W* Open() {
        for (AWindowBase* w : Windows().OpenedWindows())
            if (auto* t = dynamic_cast<W*>(w)) return t;
        return nullptr;
    }
    // The boss popup as the player opens it: a tap on the HUD's boss button.
    PickaxeBossPopup* TapTheBossButton() {
        if (!hud || !hud->IsShown()) return nullptr;
        game->TapOn(hud->_button, 0.6);
        return Open<PickaxeBossPopup>();
    }
    // Frames with a little real time for a loopback page, until `done` or 10 s.
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace campfire::popupstest
