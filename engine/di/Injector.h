#pragma once

#include <string>

#include "engine/di/BindingError.h"
#include "engine/di/TypeKey.h"

namespace engine::di {

// Resolves bound types: a context's own bindings first, then the cross-context ones.
class Injector {
public:
    virtual ~Injector() = default;

    template <class T>
    T& Get() {
        void* p = Resolve(KeyOf<T>());
        if (!p) throw BindingError("INJECT :: nothing is bound for " + TypeName<T>());
        return *static_cast<T*>(p);
    }
    template <class T>
    T* TryGet() {
        return static_cast<T*>(Resolve(KeyOf<T>()));
    }
    template <class T>
    bool Has() const {
        return HasBinding(KeyOf<T>());
    }

    virtual void* Resolve(TypeKey key) = 0;
    virtual bool HasBinding(TypeKey key) const = 0;
};

}  // namespace engine::di
