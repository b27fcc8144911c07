#pragma once

#include "ui/windows/AWindowBase.h"

namespace campfire {

// The hooks concrete windows override: opened (subscribe and fill), before close (unsubscribe),
// after close (release what was spawned).
class AWindowCallbacks : public AWindowBase {
public:
    void TriggerBeforeClose() override { OnBeforeClose(); }
    void TriggerAfterClose() override { OnAfterClose(); }

protected:
    virtual void OnOpened() {}
    virtual void OnBeforeClose() {}
    virtual void OnAfterClose() {}
};

}  // namespace campfire
