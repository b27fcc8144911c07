/*
 * Loads a template by path and instantiates it under the given parent. A missing template becomes
 * a logged warning and a null result, so callers such as the roster tab check before use.
 */
#include "survivors/ui/UiTemplateSpawner.h"

#include "engine/log/Log.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

engine::SceneObject* UiTemplateSpawner::SpawnObject(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent) {
    auto tmpl = WindowTemplates::Load(runtime, path);
    if (!tmpl) {
        Report(path, "is missing");
        return nullptr;
    }
    return WindowTemplates::Instantiate(runtime, *tmpl, parent);
}

void UiTemplateSpawner::Report(const std::string& path, const std::string& what) {
    engine::log::Warning("SURVIVORS :: the template [" + path + "] " + what + "; the window shows what it can");
}

}  // namespace campfire
