#pragma once

#include "core/connectivity/InternetConnectionServiceContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Sits on a system object; creates the connectivity module's context when the object wakes.
class InternetConnectionServiceRootContext : public engine::di::ContextRoot<InternetConnectionServiceContext> {};

}  // namespace campfire
