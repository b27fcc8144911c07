#include "engine/di/Context.h"

namespace engine::di {

Context::Context(ProcessRoot& root, SceneObject& contextObject)
    : _root(root),
      _contextObject(contextObject),
      _commands(std::make_unique<CommandBinder>(root.Runner(), *this, std::weak_ptr<void>(_lifetime))) {}

Context::~Context() {
    // Command lists first: they listen to signals that the bindings below may own.
    _commands.reset();
    _lifetime.reset();
    _local.clear();
}

void Context::Map() {
    if (_mapped) return;
    _mapped = true;
    MapBindings();
}

void Context::AddBinding(TypeKey key, Binding binding) {
    if (binding.crossContext) {
        _local.erase(key);
        _root.BindCross(key, std::move(binding));
    } else {
        _local[key] = std::make_unique<Binding>(std::move(binding));
    }
}

void* Context::Resolve(TypeKey key) {
    if (auto it = _local.find(key); it != _local.end()) return ProcessRoot::Instance(*it->second, *this);
    return _root.Resolve(key);
}

bool Context::HasBinding(TypeKey key) const { return _local.count(key) != 0 || _root.HasCross(key); }

}  // namespace engine::di
