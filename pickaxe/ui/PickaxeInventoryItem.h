#pragma once

#include <functional>
#include <string>

#include "base/enums/ePickaxeItemType.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// One equipment slot in the expedition's windows: empty, or the piece's icon in its rarity's
// frame with its level; it takes taps only once a callback is set.
class PickaxeInventoryItem : public engine::Component {
public:
    engine::SceneObject* _emptyHolder = nullptr;
    engine::SceneObject* _itemHolder = nullptr;
    engine::Image* _icon = nullptr;
    engine::Image* _frame = nullptr;
    UIButtonComponent* _infoButton = nullptr;
    engine::Label* _level = nullptr;
    ePickaxeItemType _slotType = ePickaxeItemType::Undefined;
    std::function<void(ePickaxeItemType)> _callback;

    void ReadFields(const engine::ComponentFields& fields);

    void SetEmpty();
    void SetItem(ePickaxeItemType slotType, const std::string& icon, const std::string& frame, int level);
    void SetCallback(std::function<void(ePickaxeItemType)> callback);
    engine::SceneObject* ItemHolder() const { return _itemHolder; }
    bool IsClickable() const;

protected:
    void OnDestroy() override;

private:
    void RemoveHandler();

    engine::Subscription _click;
};

}  // namespace campfire
