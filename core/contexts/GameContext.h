#pragma once

#include "engine/di/Context.h"

namespace campfire {

class GameContext : public engine::di::Context {
public:
    using engine::di::Context::Context;
    void Launch() override;

    // The last step of the start sequence: the registered bindings made once the game is up.
    void ApplyLateBindings();
    bool LateBindingsApplied() const { return _lateBindingsApplied; }

protected:
    void MapBindings() override;

private:
    bool _lateBindingsApplied = false;
};

}  // namespace campfire
