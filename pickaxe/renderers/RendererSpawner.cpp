/*
 * Loads a named template and instantiates it without a parent in the persistent scene. An empty
 * name counts as a setting and is logged as information, while a template that fails to load is a
 * warning; callers get null in both cases.
 */
#include "pickaxe/renderers/RendererSpawner.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

// The text in what goes into the log messages and must not be null.
engine::SceneObject* RendererSpawner::Spawn(engine::Runtime& runtime, const std::string& templateName, const char* what) {
    if (templateName.empty()) {
        engine::log::Info(std::string("GACHA :: no ") + what + " template is configured; none is spawned");
        return nullptr;
    }
    auto tmpl = runtime.GetAssets().LoadTemplate("Templates", templateName);
    if (!tmpl) {
        engine::log::Warning(std::string("GACHA :: the ") + what + " template \"" + templateName + "\" cannot be read");
        return nullptr;
    }
    return engine::TemplateLoader::Instantiate(runtime, *tmpl, nullptr, &runtime.Scenes().PersistentScene());
}

}  // namespace campfire
