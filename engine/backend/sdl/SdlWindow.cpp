#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

void Fail(const std::string& what) { log::Error("WINDOW :: " + what + ": " + SDL_GetError()); }

}  // namespace

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const WindowOptions& options) {
    if (IsOpen()) return true;

    // One tap must be one event: no synthetic mouse from touch, no synthetic touch from mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android: deliver the back button as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("no video device");
        return false;
    }
    _videoStarted = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Frames are drawn into an offscreen target and copied to the window, so the window
    // itself needs no depth or stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window) {
        Fail("cannot create the window");
        Close();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Fail("no OpenGL ES 3.0 context");
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
    SetVSync(options.vsync);

    const glm::ivec2 drawable = DrawableSize();
    log::Info(std::string("WINDOW :: ") + SDL_GetCurrentVideoDriver() + " window " + std::to_string(options.width) +
              "x" + std::to_string(options.height) + ", framebuffer " + std::to_string(drawable.x) + "x" +
              std::to_string(drawable.y));
    return true;
}

void SdlWindow::Close() {
    if (_context) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        _context = nullptr;
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    // Only video: the audio device may still be running on its own subsystem.
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _videoStarted = false;
    }
}

bool SdlWindow::SetVSync(int interval) {
    if (!_context) return false;
    if (SDL_GL_SetSwapInterval(interval) == 0) return true;
    if (interval == -1 && SDL_GL_SetSwapInterval(1) == 0) return true;
    // Not fatal: some drivers (Xvfb) have no swap control; frames then pace themselves.
    log::Warning("WINDOW :: swap interval " + std::to_string(interval) + " refused: " + SDL_GetError());
    return false;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size{0, 0};
    if (_window) SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0, 0};
    if (_window) SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void SdlWindow::SwapBuffers() {
    if (_window) SDL_GL_SwapWindow(_window);
}

void SdlWindow::SetScreenSaver(bool enabled) {
    if (!_videoStarted) return;
    if (enabled == static_cast<bool>(SDL_IsScreenSaverEnabled())) return;
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace engine::sdl
