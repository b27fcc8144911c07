/*
 * Passes two fixed pass names to ReplacementMaterialFeature, adding no state or behaviour of its
 * own.
 */
#pragma once

#include "engine/render/ReplacementMaterialFeature.h"

namespace engine::render {

class MaterialOverrideFeature final : public ReplacementMaterialFeature {
public:
    MaterialOverrideFeature() : ReplacementMaterialFeature("MaterialOverrideOpaquePass", "MaterialOverrideTransparentPass") {}
};

}  // namespace engine::render
