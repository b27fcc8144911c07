#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "ui/alerts/AlertRequest.h"

namespace engine {
class Runtime;
namespace di {
class Injector;
}
}  // namespace engine

namespace campfire {

class AAlert;
class UiOverlayNonInteractiveController;

// Shows alerts: one object per kind, made at start under the overlay that ignores touches. A
// request for a kind already on screen refreshes it, restarts its timer and punches it instead
// of stacking a second one; different kinds show side by side.
class AlertsModel {
public:
    explicit AlertsModel(engine::di::Injector& injector);
    AlertsModel(engine::Runtime& runtime, UiOverlayNonInteractiveController* overlay, const class AlertsAssetsConfig* config);

    template <class T>
    void RequestAlert(std::shared_ptr<T> request) {
        RequestAlert(typeid(T), std::move(request));
    }
    void RequestAlert(std::type_index kind, std::shared_ptr<AlertRequest> request);
    void OnAlertClosed(AAlert& alert);

    bool IsOnScreen(std::type_index kind) const { return _activeAlerts.count(kind) != 0; }
    AAlert* Find(std::type_index kind) const;
    std::size_t OnScreenCount() const { return _activeAlerts.size(); }

private:
    void Spawn(engine::Runtime& runtime, UiOverlayNonInteractiveController* overlay, const AlertsAssetsConfig* config);

    std::unordered_map<std::type_index, AAlert*> _availableAlerts;
    std::unordered_map<std::type_index, AAlert*> _activeAlerts;
};

}  // namespace campfire
