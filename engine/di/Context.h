#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/di/Binding.h"
#include "engine/di/CommandBinder.h"
#include "engine/di/Injector.h"
#include "engine/di/ProcessRoot.h"

namespace engine {
class SceneObject;
}

namespace engine::di {

template <class T>
class BindingBuilder;

// A context of injection: its own bindings (seen by itself and the views below its object),
// cross-context bindings (seen by everyone), and a command binder.
class Context : public Injector {
public:
    Context(ProcessRoot& root, SceneObject& contextObject);
    ~Context() override;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Maps the bindings (once), then the caller launches.
    void Map();
    virtual void Launch() {}

    template <class T>
    BindingBuilder<T> Bind();
    template <class T>
    void Unbind() {
        _local.erase(KeyOf<T>());
        _root.UnbindCross(KeyOf<T>());
    }

    CommandBinder& Commands() { return *_commands; }
    SceneObject& ContextObject() const { return _contextObject; }
    ProcessRoot& Root() const { return _root; }
    bool Mapped() const { return _mapped; }
    // Expires when the context goes; runs and bindings made here watch it.
    std::weak_ptr<void> Lifetime() const { return _lifetime; }

    void* Resolve(TypeKey key) override;
    bool HasBinding(TypeKey key) const override;

    void AddBinding(TypeKey key, Binding binding);

protected:
    virtual void MapBindings() = 0;

private:
    ProcessRoot& _root;
    SceneObject& _contextObject;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
    std::unordered_map<TypeKey, std::unique_ptr<Binding>> _local;
    std::unique_ptr<CommandBinder> _commands;
    bool _mapped = false;
};

}  // namespace engine::di

#include "engine/di/BindingBuilder.h"

template <class T>
engine::di::BindingBuilder<T> engine::di::Context::Bind() {
    return BindingBuilder<T>(*this);
}
