/*
 * Extends the preload step with a persistent main root, made only when none is found, then loads
 * the scene's own context and finishes the installer. The system objects are instantiated before
 * the main root and parented to it afterwards.
 */
#include "core/contexts/MainContextInstaller.h"

#include "core/contexts/ContextRoots.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"

namespace campfire {

void MainContextInstaller::Create() {
    PreloadContextInstaller::Create();
    auto& scenes = GetRuntime().Scenes();
    if (!scenes.FindObjectOfType<MainContextRoot>(true)) {
        // The holder needs its own persistence until the main root exists to adopt it.
        engine::SceneObject& holder = LoadSystemTemplates();
        engine::SceneObject& main = Load<MainContextRoot>(false);
        scenes.DontDestroyOnLoad(main);
        holder.SetParent(&main);
    }
    ContextLoad();
    OnAfterLoaded();
}

engine::SceneObject& MainContextInstaller::LoadSystemTemplates() {
    auto& runtime = GetRuntime();
    auto& holder = runtime.Scenes().CreateObject("SystemPrefabs");
    runtime.Scenes().DontDestroyOnLoad(holder);
    for (const auto& name : runtime.GetAssets().ListDocuments("SystemPrefabs")) {
        auto tmpl = runtime.GetAssets().LoadTemplate("SystemPrefabs", name);
        // A template that fails to load is skipped and the rest still go in.
        if (tmpl) engine::TemplateLoader::Instantiate(runtime, *tmpl, &holder, nullptr);
    }
    return holder;
}

}  // namespace campfire
