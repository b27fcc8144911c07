/*
 * Splits a template path into folder and name, loads the template and builds a scene object from
 * it under the given parent.
 */
#include "ui/windows/WindowTemplates.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"

namespace campfire {

std::shared_ptr<const engine::Template> WindowTemplates::Load(engine::Runtime& runtime, const std::string& path) {
    const auto slash = path.find('/');
    // The first slash splits: "A/B/C" gives folder "A" and name "B/C".
    if (slash == std::string::npos) return nullptr;
    return runtime.GetAssets().LoadTemplate(path.substr(0, slash), path.substr(slash + 1));
}

engine::SceneObject* WindowTemplates::Instantiate(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent) {
    const auto tmpl = Load(runtime, path);
    return tmpl ? Instantiate(runtime, *tmpl, parent) : nullptr;
}

engine::SceneObject* WindowTemplates::Instantiate(engine::Runtime& runtime, const engine::Template& tmpl, engine::SceneObject* parent) {
    // The new object joins its parent's scene; without a parent no scene is given.
    return engine::TemplateLoader::Instantiate(runtime, tmpl, parent, parent ? parent->GetScene() : nullptr);
}

}  // namespace campfire
