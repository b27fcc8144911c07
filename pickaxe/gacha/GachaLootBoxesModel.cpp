#include "pickaxe/gacha/GachaLootBoxesModel.h"

#include "core/saves/SaveRangeCheck.h"

namespace campfire {

GachaLootBoxesModel::GachaLootBoxesModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
}

void GachaLootBoxesModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("GachaLootBoxesModelSave");
    check.AtLeast("opened", SaveData->OpenLootBoxesCount, 0);
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
