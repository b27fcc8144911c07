#pragma once

#include "base/enums/eLootBoxSubtype.h"
#include "base/enums/eLootBoxType.h"
#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Opens a loot box: its model before the camera, its items into the inventory, the popups
// closed and the opening window requested above what is shown.
class ShowGachaLootBoxCommand : public engine::di::Command {
public:
    ShowGachaLootBoxCommand(engine::di::Injector& injector, const eLootBoxType& type, const eLootBoxSubtype& subtype);
    void Execute() override;

private:
    engine::di::Injector& _injector;
    eLootBoxType _type;
    eLootBoxSubtype _subtype;
};

}  // namespace campfire
