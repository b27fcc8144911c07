#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The local save manager module: LocalSaveManagerService and the SaveRecordCatalogue of the
// preload, for every context.
class LocalSaveManagerContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;

private:
    void Models();
};

}  // namespace campfire
