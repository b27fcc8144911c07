#pragma once

#include "engine/di/Context.h"

namespace campfire {

class GameBindings;

class GameContext : public engine::di::Context {
public:
    using engine::di::Context::Context;
    void Launch() override;

    // The last step of the start sequence: bindings made once the game is up.
    void ApplyLateBindings(const GameBindings& bindings);
    bool LateBindingsApplied() const { return _lateBindingsApplied; }

protected:
    void MapBindings() override;

private:
    bool _lateBindingsApplied = false;
};

}  // namespace campfire
