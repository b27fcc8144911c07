#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class AlertsModel;
class RawResource;
class ResourcesModel;
class Survivor;
class SurvivorsModel;

// Sends a survivor to a raw resource (from another one, if it worked elsewhere) and shows what
// that did to the incomes.
class SurvivorAssignCommand : public engine::di::Command {
public:
    SurvivorAssignCommand(engine::di::Injector& injector, Survivor* const& survivor, RawResource* const& resource);
    void Execute() override;

private:
    Survivor* _survivor;
    RawResource* _resource;
    ResourcesModel& _resources;
    SurvivorsModel& _survivors;
    AlertsModel* _alerts;
};

}  // namespace campfire
