#include "core/contexts/LoaderContextInstaller.h"

#include "core/contexts/ContextRoots.h"

namespace campfire {

void LoaderContextInstaller::ContextLoad() {
    Load<LoaderContextRoot>(true);
    // The render pipeline's debug panel and the screen's sleep setting belong to the window
    // backend, which keeps the screen awake while the game runs.
}

}  // namespace campfire
