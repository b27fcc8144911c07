#include "pickaxe/PickaxeBindings.h"

#include "core/contexts/GameBindings.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/renderers/AssetsConfig.h"
#include "pickaxe/renderers/GachaItemsConfig.h"
#include "pickaxe/renderers/SpawnGachaRendererCommand.h"
#include "pickaxe/renderers/SpawnLootboxRendererCommand.h"

namespace campfire {

void BindPickaxe(GameBindings& b) {
    b.SaveRecord<PickaxeModelSave>(15);
    b.SaveRecord<GachaItemsModelSave>(1);
    b.SaveRecord<GachaLootBoxesModelSave>(3);

    b.AssetConfig<GachaItemsConfig>();
    b.AssetConfig<AssetsConfig>();

    b.Model<PickaxeModel>();
    b.Model<GachaItemsModel>();
    b.Model<GachaLootBoxesModel>();

    b.StartStep<SpawnLootboxRendererCommand>(eGameStartStep::SpawnLootboxRenderer);
    b.StartStep<SpawnGachaRendererCommand>(eGameStartStep::SpawnGachaRenderer);
}

}  // namespace campfire
