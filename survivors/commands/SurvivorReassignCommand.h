#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "survivors/commands/SurvivorReassignData.h"

namespace campfire {

class AlertsModel;
class ResourcesModel;
class SurvivorsModel;

// Swaps a survivor in for one that works at a raw resource: the newcomer takes the other's
// slot, the other becomes idle.
class SurvivorReassignCommand : public engine::di::Command {
public:
    SurvivorReassignCommand(engine::di::Injector& injector, const SurvivorReassignData& data);
    void Execute() override;

private:
    SurvivorReassignData _data;
    ResourcesModel& _resources;
    SurvivorsModel& _survivors;
    AlertsModel* _alerts;
};

}  // namespace campfire
