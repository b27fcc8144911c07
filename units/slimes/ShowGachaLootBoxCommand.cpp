/*
 * Logs the names of the box type and subtype asked for. Both are copied at construction, so
 * Execute does not need the caller's arguments to be alive still.
 */
#include "units/slimes/ShowGachaLootBoxCommand.h"

#include <string>

#include "engine/log/Log.h"

namespace campfire {

ShowGachaLootBoxCommand::ShowGachaLootBoxCommand(engine::di::Injector& /*injector*/, const eLootBoxType& type, const eLootBoxSubtype& subtype)
    : _type(type), _subtype(subtype) {}

void ShowGachaLootBoxCommand::Execute() {
    engine::log::Info("GACHA :: loot box " + std::string(EnumInfo<eLootBoxType>::NameOf(_type)) + " / " +
                      std::string(EnumInfo<eLootBoxSubtype>::NameOf(_subtype)) + " asked for; the loot-box window is not in the game yet");
}

}  // namespace campfire
