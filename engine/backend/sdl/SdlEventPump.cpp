/*
 * Polls SDL's queue and turns the events it knows into app, key, pointer and pinch events on the
 * caller's InputQueue, with positions mapped through ReferenceSpace. The held mouse and the
 * touching fingers draw their pointer ids from one pool, so a Down, its Moves and its Up share an
 * id that no other held pointer has. State kept between events (held buttons, last mouse position,
 * finger list, minimised flag) decides what the next event means. Losing focus or being minimised
 * ends the open presses first and only then pushes the app event.
 */
#include "engine/backend/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/ReferenceSpace.h"

namespace engine::sdl {
namespace {

using input::AppEvent;
using input::KeyEvent;
using input::PinchEvent;
using input::PointerEvent;

// Built anew on each call, so after a resize the next event already uses the new framebuffer size.
render::ReferenceSpace SpaceOf(const SdlWindow& window) {
    const glm::ivec2 drawable = window.DrawableSize();
    return render::ReferenceSpace::ForFramebuffer(drawable.x, drawable.y);
}

}  // namespace

glm::vec2 SdlEventPump::FromWindow(float x, float y) const {
    // Mouse coordinates are window points, which differ from framebuffer pixels on
    // high-density screens; the fraction of the window is the same in both.
    const glm::ivec2 size = _window.WindowSize();
    // Without a window the size is 0x0, and dividing by it would give infinities or NaN.
    if (size.x <= 0 || size.y <= 0) return {x, y};
    return FromNormalized(x / static_cast<float>(size.x), y / static_cast<float>(size.y));
}

glm::vec2 SdlEventPump::FromNormalized(float x, float y) const { return SpaceOf(_window).FromNormalized({x, y}); }

// Gives the smallest id not in use: with the mouse on 0 and a finger on 1 the next is 2, and once
// the mouse lets go, 0 is handed out again. An idle mouse holds -1, which matches no candidate.
int SdlEventPump::FreeId() const {
    for (int id = 0;; ++id) {
        const bool used = id == _mouseId ||
                          std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

// A window that loses focus mid-press may never see the release; without this the game
// would think the screen is held forever.
void SdlEventPump::ReleaseAll(input::InputQueue& queue) {
    if (_mouseId >= 0) queue.Push(PointerEvent{PointerEvent::Phase::Up, _mouseId, _lastMouse.x, _lastMouse.y});
    _mouseId = -1;
    // Bits left set here would make the next press look like an extra button, which starts neither
    // a pointer nor a zoom.
    _mouseButtons = 0;
    _dragZoom = false;
    for (const Finger& finger : _fingers)
        queue.Push(PointerEvent{PointerEvent::Phase::Up, finger.id, finger.position.x, finger.position.y});
    // Late motion or release events of these fingers now find no entry and are dropped, so each
    // Down gets one Up.
    _fingers.clear();
}

void SdlEventPump::Pump(input::InputQueue& queue) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, queue);
}

void SdlEventPump::Translate(const SDL_Event& event, input::InputQueue& queue) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            queue.Push(AppEvent{AppEvent::Kind::Quit});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            queue.Push(AppEvent{AppEvent::Kind::Pause});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            queue.Push(AppEvent{AppEvent::Kind::Resume});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                queue.Push(AppEvent{AppEvent::Kind::FocusGained});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseAll(queue);
                queue.Push(AppEvent{AppEvent::Kind::FocusLost});
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !_minimized) {
                // The flag pairs one Resume with each Pause: SDL also sends SHOWN and RESTORED
                // when the window was not minimised, such as after leaving the maximised state.
                _minimized = true;
                ReleaseAll(queue);
                queue.Push(AppEvent{AppEvent::Kind::Pause});
            } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       _minimized) {
                _minimized = false;
                queue.Push(AppEvent{AppEvent::Kind::Resume});
            }
            break;
        case SDL_KEYDOWN:
            // A held key repeats its KEYDOWN; skipping the repeats makes one press one Back.
            if (!event.key.repeat &&
                (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK || event.key.keysym.scancode == SDL_SCANCODE_ESCAPE))
                queue.Push(KeyEvent{KeyEvent::Key::Back});
            break;

        case SDL_MOUSEBUTTONDOWN: {
            // SDL gives this id to mouse events it makes up from touches; the finger cases below
            // already report the same tap.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            _lastMouse = at;
            // Only the first button of a press chooses between zoom and pointer, and ctrl is read
            // just then, so letting go of ctrl midway does not end the zoom.
            if (_mouseButtons == 0 && !_dragZoom && (SDL_GetModState() & KMOD_CTRL)) {
                _dragZoom = true;
                _dragZoomCenter = at;
            } else if (_mouseButtons == 0 && !_dragZoom) {
                _mouseId = FreeId();
                queue.Push(PointerEvent{PointerEvent::Phase::Down, _mouseId, at.x, at.y});
            }
            _mouseButtons |= SDL_BUTTON(event.button.button);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            _lastMouse = at;
            _mouseButtons &= ~SDL_BUTTON(event.button.button);
            // The gesture lasts until the last button is up: left (1) and right (4) give 5, and
            // releasing left leaves 4.
            if (_mouseButtons != 0) break;
            if (_dragZoom) {
                _dragZoom = false;
            } else if (_mouseId >= 0) {
                queue.Push(PointerEvent{PointerEvent::Phase::Up, _mouseId, at.x, at.y});
                _mouseId = -1;
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 at = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            const glm::vec2 moved = at - _lastMouse;
            _lastMouse = at;
            if (_dragZoom) {
                // The exponential makes steps multiply evenly: a y move of -100 gives exp(0.5),
                // about 1.65, and +100 gives about 0.61, so dragging back to the start restores
                // the zoom.
                if (moved.y != 0.f) queue.Push(PinchEvent{std::exp(-moved.y * kDragZoomPerPixel), _dragZoomCenter});
            } else if (_mouseId >= 0) {
                queue.Push(PointerEvent{PointerEvent::Phase::Move, _mouseId, at.x, at.y});
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches == 0.f) break;
            const glm::vec2 at = FromWindow(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
            // Two notches give 1.21, minus one about 0.91, and the fractions of a smooth wheel
            // work too.
            queue.Push(PinchEvent{std::pow(kWheelStep, notches), at});
            break;
        }

        case SDL_FINGERDOWN: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const std::int64_t finger = event.tfinger.fingerId;
            // A second entry with the same SDL id would stay behind after the release, which
            // erases only the first match.
            if (std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.sdlId == finger; })) break;
            const int id = FreeId();
            const glm::vec2 at = FromNormalized(event.tfinger.x, event.tfinger.y);
            _fingers.push_back({finger, id, at});
            queue.Push(PointerEvent{PointerEvent::Phase::Down, id, at.x, at.y});
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            auto found = std::find_if(_fingers.begin(), _fingers.end(),
                                      [&](const Finger& f) { return f.sdlId == event.tfinger.fingerId; });
            if (found == _fingers.end()) break;
            const glm::vec2 at = FromNormalized(event.tfinger.x, event.tfinger.y);
            const bool up = event.type == SDL_FINGERUP;
            queue.Push(PointerEvent{up ? PointerEvent::Phase::Up : PointerEvent::Phase::Move, found->id, at.x, at.y});
            // Kept so that ReleaseAll can end the press where the finger was last seen.
            found->position = at;
            if (up) _fingers.erase(found);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::sdl
