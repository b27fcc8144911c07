#pragma once

#include <string>
#include <vector>

#include "config/eResourceSubtype.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Runtime;
}  // namespace engine

namespace campfire {

class AudioService;
class StorageResourceInfoItem;
class StorageSalesPanel;
struct StorageWindowContext;

// One tab's list: a row per unlocked resource of its subtype, in the model's order. Selecting a
// row shows it in the sales panel and lifts the list's bottom above that panel.
class StorageTab : public engine::Component {
public:
    static constexpr float BaseOffset = 192.0f;
    static constexpr float SalesPanelOffset = 354.0f;

    eResourceSubtype resourceSubtype = eResourceSubtype::Raw;
    std::string rowTemplate = "Windows/StorageResourceRow";
    engine::RectTransform* content = nullptr;    // the rows' parent
    engine::RectTransform* panelRect = nullptr;  // the list panel, stretched; its top stays put
    StorageSalesPanel* salesPanel = nullptr;

    void Fill(engine::Runtime& runtime, const StorageWindowContext& context);
    void Show(bool show);
    void Clear();
    void OnClickResourceItem(StorageResourceInfoItem& row);

    const std::vector<StorageResourceInfoItem*>& Rows() const { return _rows; }
    StorageResourceInfoItem* SelectedRow() const { return _selected; }
    float BottomOffset() const;

protected:
    void OnDestroy() override { Clear(); }

private:
    void SetBottomOffset(float bottom);

    std::vector<StorageResourceInfoItem*> _rows;
    std::vector<engine::Subscription> _rowClicks;
    StorageResourceInfoItem* _selected = nullptr;
    AudioService* _audio = nullptr;
};

}  // namespace campfire
