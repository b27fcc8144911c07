#include "core/contexts/LoaderContextInstaller.h"

#include "core/contexts/ContextRoots.h"
#include "engine/core/Runtime.h"

namespace campfire {

void LoaderContextInstaller::ContextLoad() {
    Load<LoaderContextRoot>(true);
    // An idle game is watched, not touched: the screen must not dim or lock.
    GetRuntime().Screen().neverSleep = true;
}

}  // namespace campfire
