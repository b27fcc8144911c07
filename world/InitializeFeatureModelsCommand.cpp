/*
 * Does its work on construction: asking the injector for ResourcesModel is the whole step, and
 * Execute stays empty.
 */
#include "world/InitializeFeatureModelsCommand.h"

#include "world/resources/ResourcesModel.h"

namespace campfire {

InitializeFeatureModelsCommand::InitializeFeatureModelsCommand(engine::di::Injector& injector) {
    injector.Get<ResourcesModel>();
}

}  // namespace campfire
