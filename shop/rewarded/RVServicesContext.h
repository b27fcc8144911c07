#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The rewarded-video module's own context. It maps models only: the local rewarded-video
// service, unless another module already bound one.
class RVServicesContext final : public engine::di::Context {
public:
    using Context::Context;

protected:
    void MapBindings() override;

private:
    void MapModels();
};

}  // namespace campfire
