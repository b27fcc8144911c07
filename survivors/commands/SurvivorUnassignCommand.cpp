/*
 * Makes a working survivor idle and reports the lower income. Execute finds the resource through
 * the survivor's own status, clears both the resource's entry and that status, and compares the
 * rate before and after. The resources model is notified once both are cleared.
 */
#include "survivors/commands/SurvivorUnassignCommand.h"

#include "engine/log/Log.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignAlerts.h"
#include "ui/alerts/AlertsModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

SurvivorUnassignCommand::SurvivorUnassignCommand(engine::di::Injector& injector, Survivor* const& survivor)
    : _survivor(survivor),
      _resources(injector.Get<ResourcesModel>()),
      _survivors(injector.Get<SurvivorsModel>()),
      _alerts(&injector.Get<AlertsModel>()) {}

void SurvivorUnassignCommand::Execute() {
    // Null, idle and unknown-resource cases all collapse into one null check.
    RawResource* resource = _survivor && _survivor->IsAssigned() ? _resources.GetRawResource(_survivor->AssignedResource()) : nullptr;
    if (!resource) {
        engine::log::Warning("SURVIVORS :: only a survivor that works at a raw resource can be taken off it; nothing changes");
        return;
    }
    const eResourceItem type = resource->ResourceType();
    // Taken while the survivor still counts; the alert's second value is calculated after it has
    // left.
    const double oldRate = _survivors.CalculateResourceRateFormula(type);
    resource->UnassignSurvivor(_survivor->Id());
    _survivor->SetUnassignedStatus();
    SurvivorAssignAlerts::Loss(_alerts, resource->ResourceIcon(), oldRate, _survivors.CalculateResourceRateFormula(type),
                               SurvivorAssignAlerts::kPositionDefault);
    _resources.UpdateAssignResource(type);
}

}  // namespace campfire
