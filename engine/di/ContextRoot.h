#pragma once

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace engine::di {

// The component that owns a context. When it wakes it creates its context with its own object
// as the context's object, maps the bindings and launches.
class ContextRootBase : public Component {
public:
    Context* GetContext() const { return _context.get(); }

protected:
    void OnDestroy() override { _context.reset(); }
    std::shared_ptr<Context> _context;
};

template <class TContext>
class ContextRoot : public ContextRootBase {
protected:
    void Awake() override {
        auto context = std::make_shared<TContext>(GetRuntime().Injection(), Object());
        _context = context;
        context->Map();
        context->Launch();
    }
};

}  // namespace engine::di
