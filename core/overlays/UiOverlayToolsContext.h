#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The overlay module: its six controllers, found among the children of its object, for every
// context.
class UiOverlayToolsContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;

private:
    void Models();
};

}  // namespace campfire
