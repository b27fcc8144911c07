#pragma once

#include <memory>

#include "engine/di/Context.h"

namespace campfire {

class WindowsQueueService;
class WindowsService;

// The window manager module: WindowsService and WindowsQueueService for every context. New
// window instances wait under this context's object until a canvas takes them.
class WindowsManagerContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;

private:
    void Models();
};

}  // namespace campfire
