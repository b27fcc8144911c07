#pragma once

namespace engine {

class ComponentFields;
class ComponentRegistry;
class ScrollRect;

// Registers the canvas components (transforms, canvases, groups, images, labels, masks, layout,
// sliders, scroll views, typewriters) with their template fields.
class UiComponents {
public:
    static void Register(ComponentRegistry& registry);
    // The scroll view's template fields, for the game's own scroll views built on it.
    static void ReadScrollRectFields(ScrollRect& scroll, const ComponentFields& fields);
};

}  // namespace engine
