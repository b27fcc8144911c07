/*
 * Adds the full count on each start, then finishes, even when no resources model was found to take
 * it.
 */
#include "progression/tutorial/steps/AddResourceStep.h"

#include "engine/di/Injector.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void AddResourceStep::Inject(engine::di::Injector& injector) { _resources = injector.TryGet<ResourcesModel>(); }

void AddResourceStep::Start() {
    if (_resources) _resources->AddResource(_resourceType, _count, false);
    FinishStep();
}

}  // namespace campfire
