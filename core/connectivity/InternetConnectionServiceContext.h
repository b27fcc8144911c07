#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The connectivity module: NetworkService and ServerTimeUpdatedSignal for every context.
class InternetConnectionServiceContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;
};

}  // namespace campfire
