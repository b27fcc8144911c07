#pragma once

#include "core/contexts/PreloadContextInstaller.h"

namespace campfire {

// The loader scene's installer: the loader context, with the loading screen under its root.
class LoaderContextInstaller : public PreloadContextInstaller {
protected:
    void ContextLoad() override;
};

}  // namespace campfire
