/*
 * Moves one survivor to a resource and reports the effect as alerts. Execute changes two sides
 * that must agree, the resource's list of workers and the survivor's own status, and measures each
 * rate before and after the step that alters it. The resources model is told last, when both sides
 * are settled.
 */
#include "survivors/commands/SurvivorAssignCommand.h"

#include "engine/log/Log.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignAlerts.h"
#include "ui/alerts/AlertsModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

SurvivorAssignCommand::SurvivorAssignCommand(engine::di::Injector& injector, Survivor* const& survivor, RawResource* const& resource)
    : _survivor(survivor),
      _resource(resource),
      _resources(injector.Get<ResourcesModel>()),
      _survivors(injector.Get<SurvivorsModel>()),
      _alerts(&injector.Get<AlertsModel>()) {}

void SurvivorAssignCommand::Execute() {
    if (!_survivor || !_resource) {
        engine::log::Warning("SURVIVORS :: an assignment without a survivor or a resource does nothing");
        return;
    }
    const eResourceItem type = _resource->ResourceType();
    const double oldRate = _survivors.CalculateResourceRateFormula(type);
    // Looked up before SetAssignedStatus below, while the survivor still names its old resource;
    // null for an idle survivor.
    RawResource* previous = _survivor->IsAssigned() ? _resources.GetRawResource(_survivor->AssignedResource()) : nullptr;
    double previousOld = 0;
    if (previous) {
        // Must be read before the survivor leaves, or the loss alert would have no earlier value
        // to compare with.
        previousOld = _survivors.CalculateResourceRateFormula(previous->ResourceType());
        previous->UnassignSurvivor(_survivor->Id());
    }
    _resource->AssignSurvivor(_survivor->Id());
    _survivor->SetAssignedStatus(type);
    const double newRate = _survivors.CalculateResourceRateFormula(type);
    // An idle survivor raises one alert at 0.5; a moved one puts the gain at 0.53 and leaves 0.47
    // to the loss.
    SurvivorAssignAlerts::Gain(_alerts, _resource->ResourceIcon(), oldRate, newRate,
                               previous ? SurvivorAssignAlerts::kPositionIncoming : SurvivorAssignAlerts::kPositionDefault);
    if (previous)
        SurvivorAssignAlerts::Loss(_alerts, previous->ResourceIcon(), previousOld,
                                   _survivors.CalculateResourceRateFormula(previous->ResourceType()), SurvivorAssignAlerts::kPositionLeft);
    _resources.UpdateAssignResource(type);
}

}  // namespace campfire
