#pragma once

#include "base/enums/eLootBoxSubtype.h"
#include "base/enums/eLootBoxType.h"
#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Stands in for the gear gacha's loot-box window until it exists: the box asked for is logged.
class ShowGachaLootBoxCommand : public engine::di::Command {
public:
    ShowGachaLootBoxCommand(engine::di::Injector& injector, const eLootBoxType& type, const eLootBoxSubtype& subtype);
    void Execute() override;

private:
    eLootBoxType _type;
    eLootBoxSubtype _subtype;
};

}  // namespace campfire
