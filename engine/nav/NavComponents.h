#pragma once

namespace engine {
class ComponentRegistry;
}

namespace engine::nav {

// Registers "NavSurface" (minHeight) and "NavObstacle" (center, size) for templates.
class NavComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine::nav
