#pragma once

#include "engine/di/Context.h"

namespace campfire {

// The local files module: LocalFilesService for every context.
class LocalFilesContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;

private:
    void Models();
};

}  // namespace campfire
