#include "engine/di/ProcessRoot.h"

#include "engine/log/Log.h"

namespace engine::di {

ProcessRoot::~ProcessRoot() {
    // Newest first: later bindings may depend on earlier ones.
    _cross.clear();
    while (!_replaced.empty()) _replaced.pop_back();
}

void* ProcessRoot::Instance(Binding& binding, Injector& injector) {
    if (binding.instance || !binding.make) return binding.instance;
    if (binding.creating) throw BindingError("INJECT :: " + binding.typeName + " depends on itself");
    binding.creating = true;
    try {
        binding.instance = binding.make(injector, binding.owned);
    } catch (...) {
        binding.creating = false;
        throw;
    }
    binding.creating = false;
    return binding.instance;
}

void ProcessRoot::BindCross(TypeKey key, Binding binding) {
    auto it = _cross.find(key);
    if (it != _cross.end()) {
        _replaced.push_back(std::move(it->second));
        _cross.erase(it);
    }
    _cross.emplace(key, std::make_unique<Binding>(std::move(binding)));
}

void ProcessRoot::UnbindCross(TypeKey key) {
    auto it = _cross.find(key);
    if (it == _cross.end()) return;
    _replaced.push_back(std::move(it->second));
    _cross.erase(it);
}

void* ProcessRoot::Resolve(TypeKey key) {
    auto it = _cross.find(key);
    if (it == _cross.end()) return nullptr;
    return Instance(*it->second, *this);
}

}  // namespace engine::di
