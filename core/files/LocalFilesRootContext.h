#pragma once

#include "core/files/LocalFilesContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// Sits on a system object; creates the local files context when the object wakes.
class LocalFilesRootContext : public engine::di::ContextRoot<LocalFilesContext> {};

}  // namespace campfire
