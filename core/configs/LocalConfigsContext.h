#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The local-configs module: binds LocalConfigsService for every context of the process.
class LocalConfigsContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;

private:
    void Models();
};

}  // namespace campfire
