#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine::sdl {

// Opens pages in the desktop's browser through SDL.
class SdlUrlOpener : public platform::UrlOpener {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace engine::sdl
