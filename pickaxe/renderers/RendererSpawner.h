#pragma once

#include <string>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace campfire {

// Instantiates a preview-renderer template into the persistent scene; null (logged) when the
// template is not named or cannot be read. The start sequence goes on either way.
class RendererSpawner {
public:
    static engine::SceneObject* Spawn(engine::Runtime& runtime, const std::string& templateName, const char* what);
};

}  // namespace campfire
