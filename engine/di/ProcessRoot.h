#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/di/Binding.h"
#include "engine/di/CommandRun.h"
#include "engine/di/Injector.h"

namespace engine {
class Runtime;
}

namespace engine::di {

// The process-wide root of injection: the cross-context bindings every context sees, and the
// command runs in progress. Owned by the runtime; the only process-wide state of the engine.
class ProcessRoot : public Injector {
public:
    explicit ProcessRoot(Runtime& runtime) : _runtime(runtime) {}
    ~ProcessRoot() override;

    Runtime& GetRuntime() const { return _runtime; }
    CommandRunner& Runner() { return _runner; }

    void BindCross(TypeKey key, Binding binding);
    void UnbindCross(TypeKey key);
    bool HasCross(TypeKey key) const { return _cross.count(key) != 0; }

    // Binds an existing instance for every context of the process.
    template <class T>
    void BindValue(T& value, std::shared_ptr<void> owned = {}) {
        Binding b;
        b.kind = Binding::Kind::Value;
        b.typeName = TypeName<T>();
        b.crossContext = true;
        b.instance = &value;
        b.owned = std::move(owned);
        BindCross(KeyOf<T>(), std::move(b));
    }

    void* Resolve(TypeKey key) override;
    bool HasBinding(TypeKey key) const override { return HasCross(key); }

    // Makes (once) and returns the instance of a binding; shared with contexts.
    static void* Instance(Binding& binding, Injector& injector);

private:
    Runtime& _runtime;
    CommandRunner _runner;
    std::unordered_map<TypeKey, std::unique_ptr<Binding>> _cross;
    std::vector<std::unique_ptr<Binding>> _replaced;  // kept alive: others may still hold them
};

}  // namespace engine::di
