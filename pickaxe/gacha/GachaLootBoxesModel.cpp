#include "pickaxe/gacha/GachaLootBoxesModel.h"

namespace campfire {

GachaLootBoxesModel::GachaLootBoxesModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

std::int32_t GachaLootBoxesModel::Count(std::int32_t boxId) const {
    const auto it = SaveData->Boxes.find(boxId);
    return it == SaveData->Boxes.end() ? 0 : it->second;
}

}  // namespace campfire
