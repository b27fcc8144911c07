/*
 * Holds one resource type and amount, fixed at construction, for a step that finishes as it
 * starts.
 */
#pragma once

#include "base/enums/eResourceItem.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class ResourcesModel;

// Gives a resource; not a refund.
class AddResourceStep : public ATutorialStep {
public:
    AddResourceStep(eResourceItem resourceType, double count) : _resourceType(resourceType), _count(count) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    eResourceItem _resourceType;
    double _count;
    // Stays null when the injector has none; Start checks for that.
    ResourcesModel* _resources = nullptr;
};

}  // namespace campfire
