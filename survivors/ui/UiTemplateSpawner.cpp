#include "survivors/ui/UiTemplateSpawner.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace campfire {

engine::SceneObject* UiTemplateSpawner::SpawnObject(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent) {
    const auto slash = path.find('/');
    auto tmpl = slash == std::string::npos ? nullptr : runtime.GetAssets().LoadTemplate(path.substr(0, slash), path.substr(slash + 1));
    if (!tmpl) {
        Report(path, "is missing");
        return nullptr;
    }
    return engine::TemplateLoader::Instantiate(runtime, *tmpl, parent, parent ? parent->GetScene() : nullptr);
}

void UiTemplateSpawner::Report(const std::string& path, const std::string& what) {
    engine::log::Warning("SURVIVORS :: the template [" + path + "] " + what + "; the window shows what it can");
}

}  // namespace campfire
