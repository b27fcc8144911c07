#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/enums/eShopOfferType.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "shop/ui/ShopWindowContext.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

// A scrolling group of one tab holding the item views of one offer type; T is the offer class.
template <class T>
class ShopSection : public engine::Component {
public:
    eShopOfferType SectionOfferType = eShopOfferType::Consumable;
    engine::SceneObject* content = nullptr;  // parent of the item views
    std::string itemTemplate;                // "Folder/Name" of the item view

    virtual void SetItems(const std::vector<T*>& offers, const ShopWindowContext& context, bool isInitialized) = 0;

    void Show(bool state) {
        Object().SetActive(state);
        _isActive = state;
    }
    void DisableSection() {
        Show(false);
        OnSectionsEmpty.Raise();
    }
    bool IsActive() const { return _isActive; }

    engine::Event<> OnSectionsEmpty;

protected:
    // The item made from the template under `content`; null (logged once) without one.
    template <class Item>
    Item* MakeItem() {
        auto* item = WindowTemplates::Spawn<Item>(GetRuntime(), itemTemplate, content ? content : &Object());
        if (!item && !_warned) engine::log::Error("SHOP :: the item template [" + itemTemplate + "] of " + Object().Path() + " is missing or carries no item");
        _warned = _warned || !item;
        return item;
    }

    // An item whose offer was withdrawn: stop listening, drop and destroy it; the section goes
    // once it holds none.
    template <class Item>
    void DropItem(std::vector<Item*>& items, std::vector<engine::Subscription>& removed, Item& item) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] != &item) continue;
            removed[i].Reset();
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            removed.erase(removed.begin() + static_cast<std::ptrdiff_t>(i));
            item.Object().Destroy();
            break;
        }
        if (items.empty()) DisableSection();
    }

    bool _isActive = false;

private:
    bool _warned = false;
};

}  // namespace campfire
