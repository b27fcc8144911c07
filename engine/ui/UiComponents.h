#pragma once

namespace engine {

class ComponentRegistry;

// Registers RectTransform, Canvas, CanvasGroup, Image and Label with their template fields.
class UiComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
