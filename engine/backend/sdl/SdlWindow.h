#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/ReferenceSpace.h"

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Campfire Island";
    int width = static_cast<int>(render::ReferenceSpace::kReferenceWidth);  // window points
    int height = static_cast<int>(render::ReferenceSpace::kReferenceHeight);
    bool resizable = true;
    int vsync = 1;  // 0 off, 1 on, -1 adaptive where the driver has it
};

// The SDL window with its OpenGL ES 3.0 context. Works on a desktop, under Xvfb and with
// SDL_VIDEODRIVER=offscreen (EGL without any display), which is how CI takes screenshots.
// SDL types stay out of this header so that callers need no SDL include path.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False, with the reason logged, when there is no video device or no ES 3.0 context:
    // the caller then runs headless.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    // Returns false (and logs) when the driver refuses the interval; adaptive (-1) falls back to 1.
    bool SetVSync(int interval);

    glm::ivec2 WindowSize() const;    // points, as mouse coordinates come
    glm::ivec2 DrawableSize() const;  // framebuffer pixels (larger on high-density screens)
    void SwapBuffers();
    // Lets the screen dim and lock when idle, or keeps it awake.
    void SetScreenSaver(bool enabled);

    SDL_Window* Handle() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    bool _videoStarted = false;
};

}  // namespace engine::sdl
