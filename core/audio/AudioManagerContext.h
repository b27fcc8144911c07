#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The audio module: AudioService for every context.
class AudioManagerContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;
};

}  // namespace campfire
