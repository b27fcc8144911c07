/*
 * Declares the command that ends game loading: it hides the loading screen and reports the
 * finished load to analytics.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AnalyticsManager;
class AnalyticsModel;
class ISceneLoaderScreen;

class ReleaseGameLoaderCommand : public engine::di::Command {
public:
    explicit ReleaseGameLoaderCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    // May be null, unlike the two below.
    ISceneLoaderScreen* _loader;
    AnalyticsManager* _analyticsManager;
    AnalyticsModel* _analytics;
};

}  // namespace campfire
