#pragma once

#include <memory>

#include "pickaxe/popups/PickaxeBossVictoryPopupRequest.h"

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Opens the victory popup with the box the hero's gear earns and the coins drawn for the boss.
class PickaxeBossVictoryCommand : public engine::di::Command {
public:
    explicit PickaxeBossVictoryCommand(engine::di::Injector& injector);
    void Execute() override;
    // What Execute asked the window manager for.
    const std::shared_ptr<PickaxeBossVictoryPopupRequest>& Request() const { return _request; }

private:
    engine::di::Injector& _injector;
    std::shared_ptr<PickaxeBossVictoryPopupRequest> _request;
};

}  // namespace campfire
