#pragma once

#include <optional>

#include "units/presentation/UnitInteractions.h"
#include "world/interactions/InteractionPointData.h"

namespace campfire {

// A boss's one attack spot: where it stood when it was initialised, shared by every attacker
// and never taken.
class UnitInteractionsEnemyPickaxe : public UnitInteractions {
public:
    static void ReadFields(UnitInteractionsEnemyPickaxe& c, const engine::ComponentFields& f) { UnitInteractions::ReadFields(c, f); }

    void Init(Unit* unit) override;
    bool HasFreeInteractionPoint() const override { return true; }
    std::optional<InteractionPointData> RequestInteractionPoint(const glm::vec3& origin) override;
    void ClearInteractionPoint(const InteractionPointData& /*point*/) override {}

private:
    std::optional<InteractionPointData> _point;
};

}  // namespace campfire
