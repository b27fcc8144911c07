#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Runtime;
class Scene;
class SceneObject;
class Template;

// Builds scene objects from templates and scene documents through the component registry.
//   { "name": "Loader", "active": true, "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//     "layer": 0, "components": [ { "type": "SceneLoaderUI", "enabled": true, "_bar": "Bar" } ],
//     "children": [ ... ] }
// An object may instead name another template: { "template": "SystemPrefabs/Audio", "name": ... }.
class TemplateLoader {
public:
    // Instantiates a template under `parent` (or as a root of `scene`) and runs the lifecycle of
    // what became active. Returns nullptr when the template is unusable.
    static SceneObject* Instantiate(Runtime& runtime, const Template& tmpl, SceneObject* parent, Scene* scene);

    // Fills a scene from its document ({ "objects": [ ... ] }); lifecycle runs for every root.
    static void BuildScene(Runtime& runtime, const nlohmann::json& document, Scene& scene);
};

}  // namespace engine
