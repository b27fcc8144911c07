/*
 * Context whose launch dispatches the loader start signal with its view.
 */
#pragma once

#include "engine/di/Context.h"

namespace campfire {

class LoaderContext : public engine::di::Context {
public:
    using engine::di::Context::Context;
    void Launch() override;
    // Launch downcasts this without a check, so it must be a LoaderContextRoot or null.
    engine::Component* view = nullptr;
protected:
    void MapBindings() override;
};

}  // namespace campfire
