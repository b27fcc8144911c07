#pragma once

#include <string_view>

namespace engine {

// The object layers by name (SceneObject::Layer): cameras and touches pick objects by them.
class Layers {
public:
    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name) {
        struct Named {
            std::string_view name;
            int layer;
        };
        static constexpr Named kLayers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
        for (const Named& n : kLayers)
            if (n.name == name) return n.layer;
        return -1;
    }
};

}  // namespace engine
