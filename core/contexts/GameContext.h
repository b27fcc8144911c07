#pragma once

#include "engine/di/Context.h"

namespace campfire {

class GameContext : public engine::di::Context {
public:
    using engine::di::Context::Context;
    void Launch() override;
protected:
    void MapBindings() override;
};

}  // namespace campfire
