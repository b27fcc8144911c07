#pragma once

namespace campfire::Constants::Layers {

// A mask (layer 0 only), not a layer number: tap hit tests combine it with Clickable's bit.
inline constexpr int Default = 1;

// Layer numbers.
inline constexpr int Clickable = 8;
inline constexpr int Highlighted_Selected = 12;
inline constexpr int Highlighted_New = 13;
inline constexpr int TutorialHighlight = 15;
inline constexpr int LightSystem = 22;

}  // namespace campfire::Constants::Layers
