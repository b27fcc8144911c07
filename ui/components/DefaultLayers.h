#pragma once

// The scene layer numbers every scene has; the game's own layers are in base/constants/Layers.h.
namespace campfire::Constants::Default::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int WorldUI = 6;
inline constexpr int DebugConsole = 31;

}  // namespace campfire::Constants::Default::Layers
