/*
 * Both entry points feed one template that fills a shared request and hands it to the alerts
 * model; only the request type, assign or unassign, differs. The caller measures both rates
 * itself, before and after its change.
 */
#include "survivors/commands/SurvivorAssignAlerts.h"

#include <memory>

#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/ResourceAssignAlertRequest.h"
#include "ui/alerts/ResourceUnassignAlertRequest.h"

namespace campfire {

namespace {

template <class Request>
void Send(AlertsModel* alerts, const std::string& icon, double oldValue, double newValue, float position) {
    // Without an alerts model the alert is dropped quietly, so callers need no check of their own.
    if (!alerts) return;
    auto request = std::make_shared<Request>();
    request->ResourceIcon = icon;
    request->OldValue = oldValue;
    request->CurrentValue = newValue;
    request->PositionUV = position;
    alerts->RequestAlert(request);
}

}  // namespace

void SurvivorAssignAlerts::Gain(AlertsModel* alerts, const std::string& icon, double oldValue, double newValue, float position) {
    Send<ResourceAssignAlertRequest>(alerts, icon, oldValue, newValue, position);
}

void SurvivorAssignAlerts::Loss(AlertsModel* alerts, const std::string& icon, double oldValue, double newValue, float position) {
    Send<ResourceUnassignAlertRequest>(alerts, icon, oldValue, newValue, position);
}

}  // namespace campfire
