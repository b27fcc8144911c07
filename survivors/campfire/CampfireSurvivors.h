#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class ITutorialProgress;
class InteractionPoints;
class MapFacilitiesModel;
class SurvivorsModel;
class UnitsModel;

// Places the survivors around the fire when the map loads and unlocks the waiting castaways
// that a grown light reaches.
class CampfireSurvivors : public BaseObjectView {
public:
    static void ReadFields(CampfireSurvivors& c, const engine::ComponentFields& f);

    void MoveUnlockedUnits();
    void CheckUnlockedUnits();
    bool IsBaseTutorialCompleted() const;

    InteractionPoints* _interactionPoints = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    UnitsModel* _units = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    SurvivorsModel* _survivors = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    engine::Subscription _levelToken;
};

}  // namespace campfire
