/*
 * Passes the address to SDL to open in the browser, logs the outcome and returns whether SDL
 * accepted the request.
 */
#include "engine/backend/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine::sdl {

bool SdlUrlOpener::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warning(std::string("PLATFORM :: the browser could not open ") + url + ": " + SDL_GetError());
        return false;
    }
    log::Info("PLATFORM :: opened in the browser: " + url);
    return true;
}

}  // namespace engine::sdl
