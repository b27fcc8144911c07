#include "core/contexts/LoaderContext.h"

#include "core/contexts/ContextRoots.h"
#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"

namespace campfire {

void LoaderContext::MapBindings() {
    // Managers: the consent screen joins here when it exists.
    // Signals
    Bind<LoaderContextStartSignal>().CrossContext().ToSingleton();
    // Commands: the loader chain, in sequence and once.
    // Core alone has no loader chain beyond its start signal.
    if (auto* bindings = TryGet<GameBindings>()) bindings->ApplyLoaderChain(*this);
}

void LoaderContext::Launch() { Get<LoaderContextStartSignal>().Dispatch(static_cast<LoaderContextRoot*>(view)); }

}  // namespace campfire
