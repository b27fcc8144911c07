#pragma once

#include "core/saves/ASavableModel.h"
#include "pickaxe/gacha/GachaItemsBenefitsEffects.h"
#include "pickaxe/gacha/GachaItemsModelSave.h"

namespace campfire {

// The gear inventory and what the equipped gear adds.
class GachaItemsModel : public ASavableModel<GachaItemsModelSave> {
public:
    explicit GachaItemsModel(engine::di::Injector& injector);

    GachaItemsBenefitsEffects& Effects() { return _effects; }

private:
    void CheckRanges();
    GachaItemsBenefitsEffects _effects;
};

}  // namespace campfire
