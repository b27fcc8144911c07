#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputQueue.h"

union SDL_Event;

namespace engine::sdl {

class SdlWindow;

// Turns SDL events into engine input events in canvas pixels (render::ReferenceSpace).
// The mouse is finger 0 while a button is held; touch-screen fingers are fingers too. Wheel
// and ctrl-drag are pinches, so zoom works without a touch screen. Escape and the Android back
// button are Back. A minimised window is the desktop's background: Pause, and Resume when it
// comes back.
class SdlEventPump {
public:
    explicit SdlEventPump(SdlWindow& window) : _window(window) {}

    // Reads every pending SDL event.
    void Pump(input::InputQueue& queue);
    void Translate(const SDL_Event& event, input::InputQueue& queue);

    // Zoom factor per wheel notch, and per canvas pixel of ctrl-drag (up zooms in).
    static constexpr float kWheelStep = 1.1f;
    static constexpr float kDragZoomPerPixel = 0.005f;

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromNormalized(float x, float y) const;
    int FreeId() const;
    void ReleaseAll(input::InputQueue& queue);

    SdlWindow& _window;
    std::uint32_t _mouseButtons = 0;  // buttons held as the mouse finger
    int _mouseId = -1;                // pointer id while the mouse finger is down
    bool _dragZoom = false;           // ctrl-drag in progress
    glm::vec2 _dragZoomCenter{0.f, 0.f};
    glm::vec2 _lastMouse{0.f, 0.f};
    struct Finger {
        std::int64_t sdlId = 0;
        int id = 0;
        glm::vec2 position{0.f, 0.f};
    };
    std::vector<Finger> _fingers;
    bool _minimized = false;
};

}  // namespace engine::sdl
