/*
 * Hands its base class two pass names, one opaque and one transparent, and adds nothing else.
 */
#pragma once

#include "engine/render/ReplacementMaterialFeature.h"

namespace engine::render {

class MeshHighlightFeature final : public ReplacementMaterialFeature {
public:
    MeshHighlightFeature() : ReplacementMaterialFeature("MeshHighlightOpaquePass", "MeshHighlightTransparentPass") {}
};

}  // namespace engine::render
