#pragma once

#include <cstdint>
#include <variant>

#include <glm/vec2.hpp>

namespace engine::input {

// All positions are canvas pixels (render::ReferenceSpace): origin top-left, y down.

// One finger. The desktop mouse is a finger too; ids are small and reused, the first finger
// down takes the lowest free one (0 when it is alone).
struct PointerEvent {
    enum class Phase : std::uint8_t { Down, Move, Up };
    Phase phase = Phase::Down;
    int id = 0;
    float x = 0.f, y = 0.f;
};

// A zoom gesture the desktop makes without two fingers (mouse wheel, ctrl-drag).
// scaleDelta is a factor on the current zoom: > 1 spreads (zoom in), < 1 pinches together.
struct PinchEvent {
    float scaleDelta = 1.f;
    glm::vec2 center{0.f, 0.f};
};

struct KeyEvent {
    enum class Key : std::uint8_t { Back };  // Android back; Escape on the desktop
    Key key = Key::Back;
};

struct AppEvent {
    enum class Kind : std::uint8_t { Quit, FocusGained, FocusLost, Pause, Resume };
    Kind kind = Kind::Quit;
};

using InputEvent = std::variant<PointerEvent, PinchEvent, KeyEvent, AppEvent>;

}  // namespace engine::input
