#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Runtime.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingError.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine::di {

namespace detail {
template <class Impl>
Impl* Construct(Injector& in) {
    if constexpr (std::is_constructible_v<Impl, Injector&>) {
        return new Impl(in);
    } else {
        return new Impl();
    }
}
}  // namespace detail

// Bind<T>() on a context, then optionally CrossContext(), then one of the To... kinds.
template <class T>
class BindingBuilder {
public:
    explicit BindingBuilder(Context& context) : _context(context) {}

    BindingBuilder& CrossContext() {
        _cross = true;
        return *this;
    }

    // One instance, made on first injection, constructed from (Injector&) or ().
    template <class Impl = T>
    void ToSingleton() {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        Binding b = Start(Binding::Kind::Singleton, TypeName<Impl>());
        b.make = [](Injector& in, std::shared_ptr<void>& keep) -> void* {
            std::shared_ptr<Impl> impl(detail::Construct<Impl>(in));
            keep = impl;
            return static_cast<T*>(impl.get());
        };
        Commit(std::move(b));
    }

    // An instance made elsewhere; `owned` keeps it alive when given.
    void ToValue(T& value, std::shared_ptr<void> owned = {}) {
        Binding b = Start(Binding::Kind::Value, TypeName<T>());
        b.instance = &value;
        b.owned = std::move(owned);
        Commit(std::move(b));
    }

    // A component on a new scene object named after its type, under the context's object.
    template <class Impl = T>
    void ToNewSceneObject() {
        Binding b = Start(Binding::Kind::NewSceneObject, TypeName<Impl>());
        SceneObject* parent = &_context.ContextObject();
        std::weak_ptr<void> alive = _context.Lifetime();
        Runtime* runtime = &_context.ContextObject().GetRuntime();
        b.make = [parent, alive, runtime](Injector&, std::shared_ptr<void>&) -> void* {
            SceneObject* under = alive.expired() ? nullptr : parent;
            SceneObject& o = runtime->Scenes().CreateObject(TypeName<Impl>(), under);
            if (!under) runtime->Scenes().DontDestroyOnLoad(o);
            return static_cast<T*>(&o.AddComponent<Impl>());
        };
        Commit(std::move(b));
    }

    // The component of that type already among the loaded scene objects; an error now when none.
    template <class Impl = T>
    void ToExistingSceneObject() {
        Binding b = Start(Binding::Kind::ExistingSceneObject, TypeName<Impl>());
        Impl* found = _context.ContextObject().GetRuntime().Scenes().template FindObjectOfType<Impl>();
        if (!found) throw BindingError("INJECT :: no " + TypeName<Impl>() + " is loaded for the binding of " + TypeName<T>());
        b.instance = static_cast<T*>(found);
        Commit(std::move(b));
    }

    // The component of that type among the children of the context's object.
    template <class Impl = T>
    void ToChildOfContext() {
        Binding b = Start(Binding::Kind::ChildOfContext, TypeName<Impl>());
        SceneObject* parent = &_context.ContextObject();
        std::weak_ptr<void> alive = _context.Lifetime();
        b.make = [parent, alive](Injector&, std::shared_ptr<void>&) -> void* {
            if (alive.expired()) return nullptr;
            for (std::size_t i = 0; i < parent->ChildCount(); ++i)
                if (Impl* c = parent->Child(i).GetComponentInChildren<Impl>(true)) return static_cast<T*>(c);
            return nullptr;
        };
        Commit(std::move(b));
    }

private:
    Binding Start(Binding::Kind kind, std::string name) {
        Binding b;
        b.kind = kind;
        b.typeName = std::move(name);
        b.crossContext = _cross;
        return b;
    }
    void Commit(Binding b) { _context.AddBinding(KeyOf<T>(), std::move(b)); }

    Context& _context;
    bool _cross = false;
};

}  // namespace engine::di
