#pragma once

namespace engine {

class ComponentRegistry;

// Registers the canvas components (transforms, canvases, groups, images, labels, masks, layout,
// sliders, scroll views, typewriters) with their template fields.
class UiComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
