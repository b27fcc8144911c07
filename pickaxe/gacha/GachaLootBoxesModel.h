#pragma once

#include "core/saves/ASavableModel.h"
#include "pickaxe/gacha/GachaLootBoxesModelSave.h"

namespace campfire {

// The loot boxes waiting to be opened.
class GachaLootBoxesModel : public ASavableModel<GachaLootBoxesModelSave> {
public:
    explicit GachaLootBoxesModel(engine::di::Injector& injector);

    std::int32_t Count(std::int32_t boxId) const;
};

}  // namespace campfire
