#pragma once

#include <glm/vec3.hpp>

#include "units/pickaxe/PickaxePlayerEquip.h"

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Drops a looted piece for coins and ends the loot run.
class PickaxeSellItemCommand : public engine::di::Command {
public:
    PickaxeSellItemCommand(engine::di::Injector& injector, const PickaxePlayerEquip& item, const glm::vec3& position);
    void Execute() override;

private:
    engine::di::Injector& _injector;
    PickaxePlayerEquip _item;
    glm::vec3 _position;
};

}  // namespace campfire
