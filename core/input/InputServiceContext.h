#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The input module: InputService on its own object under the context's, the back-key signal,
// and the tap effect controller among the context object's children, all for every context.
class InputServiceContext : public engine::di::Context {
public:
    using engine::di::Context::Context;
    // The service runs every frame, so it is made as soon as the module starts.
    void Launch() override;

protected:
    void MapBindings() override;
};

}  // namespace campfire
