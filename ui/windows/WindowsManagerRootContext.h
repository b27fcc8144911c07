#pragma once

#include "engine/di/ContextRoot.h"
#include "ui/windows/WindowsManagerContext.h"

namespace campfire {

// Sits on the window manager's system object; creates its context when the object wakes.
class WindowsManagerRootContext : public engine::di::ContextRoot<WindowsManagerContext> {};

}  // namespace campfire
