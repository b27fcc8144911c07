#pragma once

#include "config/eFacilityType.h"
#include "ui/components/BaseObjectView.h"
#include "world/interactions/IInteractable.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class FacilityVisuals;
class MapFacilitiesModel;
class MapFacility;

// A building of the island map: registered with the facilities model while its object is
// enabled. Subclasses subscribe in Subscribe, unsubscribe in Unsubscribe and set up their look
// in InitView, which runs after registration.
class BasicFacility : public BaseObjectView, public IInteractable {
public:
    static void ReadBaseFields(BasicFacility& c, const engine::ComponentFields& f);

    int ZoneIndex() const override { return _zoneIndex; }
    InteractionPoints* GetInteractionPoints() const override { return _interactionPoints; }
    virtual eFacilityType FacilityType() const = 0;
    // The model's record; null while unregistered or when the map has no such facility.
    MapFacility* FacilityData() const { return _mapFacility; }

    int _zoneIndex = 0;
    InteractionPoints* _interactionPoints = nullptr;
    // The building's looks by level, when it has them; set up once the view is registered.
    FacilityVisuals* _levelVisuals = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void InitView() {}

    MapFacilitiesModel* _facilities = nullptr;
    MapFacility* _mapFacility = nullptr;
};

}  // namespace campfire
