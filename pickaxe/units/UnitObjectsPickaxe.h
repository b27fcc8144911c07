#pragma once

#include "engine/core/Subscription.h"
#include "units/objects/UnitObjects.h"

namespace campfire {

class IPickaxeExpedition;
struct PickaxeEquipData;

// The expedition hero's weapons and hat, as worn: every weapon piece carried (holstered where
// the figure has a holster for it), the hat shown; swapped as the player equips pieces.
class UnitObjectsPickaxe : public UnitObjects {
public:
    static void ReadFields(UnitObjectsPickaxe& c, const engine::ComponentFields& f) { UnitObjects::ReadFields(c, f); }

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void Dispose() override;
    void ActivateDefault();
    void OnEquipmentUpdated(const PickaxeEquipData& data);

private:
    void UpdateWeapons(const PickaxeEquipData& data);
    void UpdateHat(const PickaxeEquipData& data);
    void RefreshRenderers();

    IPickaxeExpedition* _pickaxe = nullptr;
    engine::di::Injector* _injector = nullptr;
    engine::Subscription _equipSignal;
};

}  // namespace campfire
