/*
 * Spawns one alert per configured template at construction and keeps it inactive, keyed by its
 * request type. A request activates the alert of its kind, or refreshes the one already showing,
 * and the alert's closing callback puts it back to rest. Alerts are thus reused, with at most one
 * of each kind on screen.
 */
#include "ui/alerts/AlertsModel.h"

#include "core/configs/ConfigsProviderService.h"
#include "core/overlays/UiOverlayNonInteractiveController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/alerts/AAlert.h"
#include "ui/alerts/AlertsAssetsConfig.h"

namespace campfire {

AlertsModel::AlertsModel(engine::di::Injector& injector) {
    auto* configs = &injector.Get<ConfigsProviderService>();
    // The overlay module is a system template that a bare screen does not load: no alerts shown.
    Spawn(injector.Get<engine::Runtime>(), injector.TryGet<UiOverlayNonInteractiveController>(),
          configs ? AlertsAssetsConfig::Get(*configs) : nullptr);
}

AlertsModel::AlertsModel(engine::Runtime& runtime, UiOverlayNonInteractiveController* overlay, const AlertsAssetsConfig* config) {
    Spawn(runtime, overlay, config);
}

// Without a config or an overlay both maps stay empty, and a later request only logs a warning. A
// bad entry is skipped and the rest still load.
void AlertsModel::Spawn(engine::Runtime& runtime, UiOverlayNonInteractiveController* overlay, const AlertsAssetsConfig* config) {
    if (!config) return engine::log::Warning("ALERTS :: no AlertsAssetsConfig; no alert can be shown");
    if (!overlay) return engine::log::Error("ALERTS :: no overlay holder for alerts; no alert can be shown");
    for (const auto& path : config->Alerts) {
        // Splits at the first slash: "Windows/CustomTextAlert" loads "CustomTextAlert" from
        // "Windows". A path without a slash counts as a missing template.
        const auto slash = path.find('/');
        auto tmpl = slash == std::string::npos ? nullptr : runtime.GetAssets().LoadTemplate(path.substr(0, slash), path.substr(slash + 1));
        if (!tmpl) {
            engine::log::Warning("ALERTS :: the alert template [" + path + "] is missing");
            continue;
        }
        engine::SceneObject* o = overlay->SpawnObject(*tmpl);
        AAlert* alert = o ? o->GetComponent<AAlert>() : nullptr;
        if (!alert) {
            engine::log::Warning("ALERTS :: [" + path + "] carries no alert");
            if (o) o->Destroy();
            continue;
        }
        // The first template of a kind wins, so the order of the config decides which is kept; the
        // extra object is destroyed so that it does not stay on the overlay.
        if (_availableAlerts.count(alert->AlertType())) {
            engine::log::Error("ALERTS :: a second template for the alert of [" + path + "]; it is left out");
            o->Destroy();
            continue;
        }
        _availableAlerts.emplace(alert->AlertType(), alert);
        o->SetActive(false);
    }
}

AAlert* AlertsModel::Find(std::type_index kind) const {
    auto it = _availableAlerts.find(kind);
    return it == _availableAlerts.end() ? nullptr : it->second;
}

// The kind is the type of the request class, matching AlertType, and the request must be of that
// class for the alert to take its data. A null request is ignored.
void AlertsModel::RequestAlert(std::type_index kind, std::shared_ptr<AlertRequest> request) {
    if (!request) return;
    // A kind already showing is not spawned again: it gets the new data, a full timer and a punch
    // as a cue.
    if (auto it = _activeAlerts.find(kind); it != _activeAlerts.end()) {
        AAlert& alert = *it->second;
        alert.RefreshData(request);
        alert.ResetTimer();
        alert.Punch();
        return;
    }
    AAlert* alert = Find(kind);
    if (!alert) return engine::log::Warning(std::string("ALERTS :: no template for the alert ") + kind.name());
    alert->Object().SetActive(true);
    _activeAlerts[kind] = alert;
    // The callback holds this, so the model must outlive an alert that is still showing.
    alert->Spawn(std::move(request), [this](AAlert& a) { OnAlertClosed(a); });
}

// Runs at the end of the show routine. Once the entry is erased, the next request of this kind
// takes the full spawn path again.
void AlertsModel::OnAlertClosed(AAlert& alert) {
    _activeAlerts.erase(alert.AlertType());
    alert.Object().SetActive(false);
}

}  // namespace campfire
