#pragma once

#include "core/contexts/GameContext.h"
#include "core/contexts/LoaderContext.h"
#include "core/contexts/MainContext.h"
#include "core/contexts/PreloadContext.h"
#include "engine/di/ContextRoot.h"

namespace campfire {

// The context roots of the four game contexts; each names its scene object.
class PreloadContextRoot : public engine::di::ContextRoot<PreloadContext> {};
class MainContextRoot : public engine::di::ContextRoot<MainContext> {};
class LoaderContextRoot : public engine::di::ContextRoot<LoaderContext> {
protected:
    void Awake() override;
};
class GameContextRoot : public engine::di::ContextRoot<GameContext> {};

}  // namespace campfire
