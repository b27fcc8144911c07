/*
 * Declares a list row that borrows its resource from Init until Clear and reports a click by
 * passing itself, so the listener can read the resource from it.
 */
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class Resource;
class UIButtonComponent;

// One row of the storage list: name, icon, stock and unit price of a resource.
class StorageResourceInfoItem : public engine::Component {
public:
    engine::Label* nameText = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* amountText = nullptr;
    engine::Label* priceText = nullptr;
    UIButtonComponent* button = nullptr;
    engine::SceneObject* outline = nullptr;
    engine::SceneObject* tutorialAnchor = nullptr;

    engine::Event<StorageResourceInfoItem&> OnClickButton;

    void Init(Resource& resource);
    void SetSelected(bool selected);
    void Clear();
    // Null before Init and after Clear, so callers check it first.
    Resource* ShownResource() const { return _resource; }

protected:
    void OnDestroy() override { Clear(); }

private:
    void UpdateAmount();

    Resource* _resource = nullptr;
    // Both handlers capture the row, so Clear must reset them before it goes away.
    engine::Subscription _amount, _click;
};

}  // namespace campfire
