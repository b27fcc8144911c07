#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/View.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class Transform;
}  // namespace engine

namespace campfire {

class TutorialButtonsHandler;
class TutorialMarkerRegistry;

// A name on a scene or interface object that tutorial steps point at. It can be found in the
// registry while its object lives; it lifts its element above the tutorial shading, moves it
// to another layer, shows its content and hears its button's clicks.
class TutorialMarker : public engine::di::View {
public:
    // The sorting order the steps lift elements to.
    static constexpr int kTutorialSortingOrder = 455;

    const std::string& MarkerType() const { return _marker; }
    void Init(const std::string& marker);
    // Raises the authored trigger.
    void Trigger();
    engine::Event<> _markerTrigger;

    // Where the pointer points: the set transform, else the marker's own.
    engine::Transform& PointerTransform() const;
    void SetPointerTransform(engine::Transform* pointer) { _pointerTransform = pointer; }

    // The handler's one listener, when there is a handler.
    void SubscribeOnClickAction(std::function<void()> callback);
    void UnsubscribeOnClickAction();
    TutorialButtonsHandler* ButtonsHandler() const;

    // A canvas of its own drawn above the shading on "CameraUI_Overlay"; clickable there
    // unless `withoutRaycaster`. An element with a canvas of its own keeps it as it is.
    void AddCanvas(bool withoutRaycaster, int sortingOrder);
    // Takes back only what AddCanvas added: an element's own canvas stays.
    void RemoveCanvas(bool withoutRaycaster);
    bool IsLifted() const;

    // The object alone (not its children) to the named layer, and back.
    void SetTutorialLayer(const std::string& layerName);
    void ResetLayerToDefault();
    void SetButtonsInteract(bool interact);
    // Shows or hides the object's first child.
    void ActivateContent(bool state);

    std::string _marker;
    engine::Transform* _pointerTransform = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override;

private:
    friend class TutorialMarkerRegistry;

    TutorialMarkerRegistry* _registry = nullptr;
    std::uint64_t _registrationOrder = 0;
    mutable TutorialButtonsHandler* _buttonsHandler = nullptr;
    mutable bool _handlerLooked = false;
    engine::Canvas* _addedCanvas = nullptr;
    engine::GraphicRaycaster* _addedRaycaster = nullptr;
    int _defaultLayer = 0;
    bool _layerChanged = false;
};

}  // namespace campfire
