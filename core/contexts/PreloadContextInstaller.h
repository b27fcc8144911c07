#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/TypeKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

class PreloadContextRoot;

// Sits on the first object of a scene and decides which context roots exist. The preload
// root is made once per process and survives every scene load.
class PreloadContextInstaller : public engine::Component {
public:
    // The process's preload root, or nullptr before the first installer ran. Looked up in the
    // persistent scene rather than kept in a static, so every runtime starts clean.
    static PreloadContextRoot* PreloaderRoot(engine::Runtime& runtime);

protected:
    void Awake() override { Create(); }
    virtual void Create();
    virtual void OnAfterLoaded();
    virtual void ContextLoad() = 0;

    // A new object named after the root's full type name, right after the installer's object,
    // carrying a new T (which makes and launches its context at once).
    template <class T>
    engine::SceneObject& Load(bool transferChilds) {
        engine::SceneObject& self = Object();
        auto& scenes = GetRuntime().Scenes();
        engine::SceneObject& o = scenes.CreateObject("GameplayCore." + engine::di::TypeName<T>(), self.Parent(), self.GetScene());
        o.SetSiblingIndex(self.SiblingIndex() + 1);
        o.AddComponent<T>();
        if (transferChilds)
            while (self.ChildCount() > 0) self.Child(0).SetParent(&o);
        return o;
    }
};

}  // namespace campfire
