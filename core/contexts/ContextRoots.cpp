/*
 * Builds the loader's context by hand, setting its view before Map and Launch run.
 */
#include "core/contexts/ContextRoots.h"

namespace campfire {

void LoaderContextRoot::Awake() {
    auto context = std::make_shared<LoaderContext>(GetRuntime().Injection(), Object());
    context->view = this;
    _context = context;
    context->Map();
    context->Launch();
}

}  // namespace campfire
