#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AlertsModel;
class ResourcesModel;
class Survivor;
class SurvivorsModel;

// Takes a survivor off its raw resource and shows the income lost.
class SurvivorUnassignCommand : public engine::di::Command {
public:
    SurvivorUnassignCommand(engine::di::Injector& injector, Survivor* const& survivor);
    void Execute() override;

private:
    Survivor* _survivor;
    ResourcesModel& _resources;
    SurvivorsModel& _survivors;
    AlertsModel* _alerts;
};

}  // namespace campfire
