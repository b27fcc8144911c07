#pragma once

#include <cstdint>

#include "core/saves/ASavableModel.h"
#include "pickaxe/gacha/GachaLootBoxesModelSave.h"

namespace campfire {

// The pickaxe loot boxes the player has opened.
class GachaLootBoxesModel : public ASavableModel<GachaLootBoxesModelSave> {
public:
    explicit GachaLootBoxesModel(engine::di::Injector& injector);

    std::int32_t OpenLootBoxesCount() const { return SaveData->OpenLootBoxesCount; }

private:
    void CheckRanges();
};

}  // namespace campfire
