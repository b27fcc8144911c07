#pragma once

#include "engine/di/Injector.h"
#include "engine/scene/Component.h"

namespace engine::di {

// A component that receives injection when it wakes: from the nearest context above it, else
// from the cross-context bindings. Override Inject to take dependencies; a view that overrides
// Awake calls View::Awake first.
class View : public Component {
protected:
    void Awake() override;
    virtual void Inject(Injector& /*injector*/) {}
    Injector& ViewInjector() const { return *_injector; }

private:
    Injector* _injector = nullptr;
};

}  // namespace engine::di
