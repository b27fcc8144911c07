#include "pickaxe/gacha/GachaItemsModel.h"

namespace campfire {

GachaItemsModel::GachaItemsModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

}  // namespace campfire
