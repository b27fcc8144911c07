/*
 * Fills one storage row from a resource, keeps its amount current through a subscription, and
 * passes clicks on with the row itself as the argument. Init may be repeated on the same row,
 * since it starts with Clear, which drops both subscriptions and the resource pointer.
 */
#include "world/storage/StorageResourceInfoItem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "base/format/TextFormatterExtensions.h"
#include "base/json/TryEnum.h"
#include "world/resources/Resource.h"

namespace campfire {

void StorageResourceInfoItem::Init(Resource& resource) {
    Clear();
    _resource = &resource;
    std::string name = resource.ResourceName();
    name = TextFormatterExtensions::exToUpper(std::move(name));
    if (nameText) nameText->text = name;
    if (icon) {
        if (resource.ResourceIcon().empty())
            engine::log::Warning("STORAGE :: " + TryEnum<eResourceItem>::Text(resource.ResourceType()) +
                                 " has no icon; its row shows none");
        icon->sprite = resource.ResourceIcon();
        icon->Object().SetActive(!resource.ResourceIcon().empty());
    }
    // The cast drops any fraction, so a price of 12.7 is formatted as 12. The price is written
    // only here; unlike the amount, it does not follow later changes.
    if (priceText) priceText->text = TextFormatterExtensions::exToIdleFormat(static_cast<std::int32_t>(resource.SellPrice()), 1, 1);
    UpdateAmount();
    _amount = resource.OnAmountUpdated.Subscribe([this] { UpdateAmount(); });
    if (button) _click = button->OnClicked.Subscribe([this] { OnClickButton.Raise(*this); });
    SetSelected(false);
}

void StorageResourceInfoItem::UpdateAmount() {
    if (amountText && _resource) amountText->text = TextFormatterExtensions::exToIdleFormat(_resource->Amount(), 1, 1);
}

void StorageResourceInfoItem::SetSelected(bool selected) {
    if (outline) outline->SetActive(selected);
}

void StorageResourceInfoItem::Clear() {
    _amount.Reset();
    _click.Reset();
    _resource = nullptr;
}

}  // namespace campfire
