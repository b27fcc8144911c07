/*
 * Replaces one worker with another in the same slot and reports the income changes. Execute
 * empties the slot first, then takes the newcomer off any resource it had, then seats it, updating
 * the resource and the survivor's status together at each end. The rates are taken around these
 * steps, so the order of reads and changes matters.
 */
#include "survivors/commands/SurvivorReassignCommand.h"

#include "engine/log/Log.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignAlerts.h"
#include "ui/alerts/AlertsModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

SurvivorReassignCommand::SurvivorReassignCommand(engine::di::Injector& injector, const SurvivorReassignData& data)
    : _data(data),
      _resources(injector.Get<ResourcesModel>()),
      _survivors(injector.Get<SurvivorsModel>()),
      _alerts(&injector.Get<AlertsModel>()) {}

void SurvivorReassignCommand::Execute() {
    Survivor* incoming = _data.SurvivorToAssign;
    Survivor* outgoing = _data.SurvivorToUnassign;
    // The target resource comes from the outgoing survivor, so an idle or null one leaves nothing
    // to swap into.
    RawResource* resource = outgoing && outgoing->IsAssigned() ? _resources.GetRawResource(outgoing->AssignedResource()) : nullptr;
    if (!incoming || !resource) {
        engine::log::Warning("SURVIVORS :: a swap needs a survivor to assign and one that works at a raw resource; nothing changes");
        return;
    }
    const eResourceItem type = resource->ResourceType();
    const double oldRate = _survivors.CalculateResourceRateFormula(type);
    // Read before the removal, since afterwards the resource no longer holds this survivor to look
    // up.
    const int slot = resource->GetIndexOfSurvivor(outgoing->Id());
    resource->UnassignSurvivor(outgoing->Id());
    outgoing->SetUnassignedStatus();

    RawResource* previous = incoming->IsAssigned() ? _resources.GetRawResource(incoming->AssignedResource()) : nullptr;
    double previousOld = 0;
    if (previous) {
        previousOld = _survivors.CalculateResourceRateFormula(previous->ResourceType());
        // The newcomer's status isn't cleared here; SetAssignedStatus below overwrites it.
        previous->UnassignSurvivor(incoming->Id());
    }
    resource->AssingSurvivorAtIndex(incoming->Id(), slot);
    incoming->SetAssignedStatus(type);

    const double newRate = _survivors.CalculateResourceRateFormula(type);
    const float position = previous ? SurvivorAssignAlerts::kPositionIncoming : SurvivorAssignAlerts::kPositionDefault;
    // A swap can go either way, since the newcomer may produce less: 10 to 12 is a gain, 10 to 8 a
    // loss, and an unchanged 10 counts as a gain.
    if (oldRate <= newRate)
        SurvivorAssignAlerts::Gain(_alerts, resource->ResourceIcon(), oldRate, newRate, position);
    else
        SurvivorAssignAlerts::Loss(_alerts, resource->ResourceIcon(), oldRate, newRate, position);
    if (previous)
        SurvivorAssignAlerts::Loss(_alerts, previous->ResourceIcon(), previousOld,
                                   _survivors.CalculateResourceRateFormula(previous->ResourceType()), SurvivorAssignAlerts::kPositionLeft);
    _resources.UpdateAssignResource(type);
}

}  // namespace campfire
