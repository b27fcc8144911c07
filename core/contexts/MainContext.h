/*
 * A context that adds only bindings and leaves launching to its base class.
 */
#pragma once

#include "engine/di/Context.h"

namespace campfire {

class MainContext : public engine::di::Context {
public:
    using engine::di::Context::Context;

protected:
    void MapBindings() override;
};

}  // namespace campfire
