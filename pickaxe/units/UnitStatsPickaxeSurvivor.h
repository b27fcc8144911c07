#pragma once

#include "engine/core/Subscription.h"
#include "units/core/UnitStats.h"

namespace campfire {

class IPickaxeExpedition;

// The expedition hero's stats: its base stats and every piece it wears, each as current and
// maximum, so every change of gear also heals the hero to its new maximum.
class UnitStatsPickaxeSurvivor : public UnitStats {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void Dispose() override;
    void SetStats();

private:
    IPickaxeExpedition* _pickaxe = nullptr;
    engine::Subscription _equipment;
};

}  // namespace campfire
