#include "pickaxe/gacha/GachaLootBoxesModel.h"

namespace campfire {

GachaLootBoxesModel::GachaLootBoxesModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

}  // namespace campfire
