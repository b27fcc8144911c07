#pragma once

#include "engine/di/ContextRoot.h"
#include "shop/rewarded/RVServicesContext.h"

namespace campfire {

// The scene component that creates the rewarded-video module's context when it wakes.
class RVServicesRootContext final : public engine::di::ContextRoot<RVServicesContext> {};

}  // namespace campfire
