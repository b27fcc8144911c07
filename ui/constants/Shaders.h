#pragma once

#include <string_view>

namespace campfire::Constants::Shaders {

// Interns a shader property name with the renderer: the same name always gives the same handle
// within a run, different names different handles; property blocks and materials take it.
int PropertyToID(std::string_view name);

// The property names our shaders declare.
namespace PropertyNames {
inline constexpr std::string_view MainTex = "_MainTex";
inline constexpr std::string_view MainTexST = "_MainTex_ST";
inline constexpr std::string_view Color = "_Color";
inline constexpr std::string_view AlphaModifier = "_AlphaModifier";
inline constexpr std::string_view ColorBorders = "_ColorBorders";
inline constexpr std::string_view ColorCenter = "_ColorCenter";
inline constexpr std::string_view MatcapPower = "_MatcapPower";
inline constexpr std::string_view FresnelPower = "_FresnelPower";
inline constexpr std::string_view MainTexMove = "_MainTexMove";
inline constexpr std::string_view MainTexMod = "_MainTexMod";
inline constexpr std::string_view MainTexProgress = "_MainTexProgress";
inline constexpr std::string_view Dissolve = "_Dissolve";
}  // namespace PropertyNames

// Handles of those properties.
inline const int MainTex = PropertyToID(PropertyNames::MainTex);
inline const int MainTexST = PropertyToID(PropertyNames::MainTexST);
inline const int Color = PropertyToID(PropertyNames::Color);
inline const int AlphaModifier = PropertyToID(PropertyNames::AlphaModifier);
inline const int ColorBorders = PropertyToID(PropertyNames::ColorBorders);
inline const int ColorCenter = PropertyToID(PropertyNames::ColorCenter);
inline const int MatcapPower = PropertyToID(PropertyNames::MatcapPower);
inline const int FresnelPower = PropertyToID(PropertyNames::FresnelPower);
inline const int MainTexMove = PropertyToID(PropertyNames::MainTexMove);
inline const int MainTexMod = PropertyToID(PropertyNames::MainTexMod);
inline const int MainTexProgress = PropertyToID(PropertyNames::MainTexProgress);
inline const int Dissolve = PropertyToID(PropertyNames::Dissolve);

// Shader feature keywords.
inline constexpr std::string_view Feature_Dissolve = "_DISSOLVE_ENABLE";
inline constexpr std::string_view Feature_DissolveReverse = "_DISSOLVE_REVERSE";
inline constexpr std::string_view Feature_TextureColorMod = "_TEXTURE_COLOR_MOD";
inline constexpr std::string_view Feature_TextureRecolor = "_TEXTURE_RECOLOR";

}  // namespace campfire::Constants::Shaders
