/*
 * Makes the persistent preload root on the first run, then has the subclass load its context and
 * destroys the installer's object. Load places new roots beside that object, not under it.
 */
#include "core/contexts/PreloadContextInstaller.h"

#include "core/contexts/ContextRoots.h"

namespace campfire {

PreloadContextRoot* PreloadContextInstaller::PreloaderRoot(engine::Runtime& runtime) {
    auto& persistent = runtime.Scenes().PersistentScene();
    for (std::size_t i = 0; i < persistent.RootCount(); ++i)
        if (auto* root = persistent.Root(i).GetComponent<PreloadContextRoot>()) return root;
    return nullptr;
}

void PreloadContextInstaller::Create() {
    // With a root present this does nothing, so an overriding Create must load its own context.
    if (PreloaderRoot(GetRuntime())) return;
    engine::SceneObject& root = Load<PreloadContextRoot>(false);
    GetRuntime().Scenes().DontDestroyOnLoad(root);
    ContextLoad();
    OnAfterLoaded();
}

void PreloadContextInstaller::OnAfterLoaded() { Object().Destroy(); }

}  // namespace campfire
