/*
 * Builds a tab's rows from a template and tracks which one is selected. A click on a row arrives
 * at OnClickResourceItem, which moves the highlight, opens the sales panel and raises the list's
 * bottom edge. Show(false) undoes the selection and the offset but keeps the rows, while Clear
 * destroys them; neither hides the sales panel, which is left to the caller.
 */
#include "world/storage/StorageTab.h"

#include "core/audio/AudioService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/di/ProcessRoot.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageResourceInfoItem.h"
#include "world/storage/StorageSalesPanel.h"
#include "world/storage/StorageWindowContext.h"

namespace campfire {

void StorageTab::Fill(engine::Runtime& runtime, const StorageWindowContext& context) {
    Clear();
    _audio = context.Audio;
    // The path is split at its first slash, so "Windows/StorageResourceRow" becomes "Windows" and
    // "StorageResourceRow". A path without a slash is treated as a missing template.
    const auto slash = rowTemplate.find('/');
    auto tmpl = slash == std::string::npos ? nullptr
                                           : runtime.GetAssets().LoadTemplate(rowTemplate.substr(0, slash), rowTemplate.substr(slash + 1));
    if (!tmpl) {
        engine::log::Warning("STORAGE :: the row template [" + rowTemplate + "] is missing; the list stays empty");
        return;
    }
    engine::SceneObject* parent = content ? &content->Object() : &Object();
    // Read once per Fill, so a tutorial that starts later gets its markers only when the list is
    // filled again.
    const bool salesTutorial = context.Tutorials && context.Tutorials->IsTutorialActive(eTutorials::T2_ResourceSales);
    for (Resource* resource : context.Resources->GetResourcesListBySubtype(resourceSubtype)) {
        // The lock is checked only here: a resource unlocked afterwards gets its row at the next
        // Fill.
        if (!resource || !resource->IsUnlocked()) continue;
        engine::SceneObject* o = engine::TemplateLoader::Instantiate(runtime, *tmpl, parent, nullptr);
        auto* row = o ? o->GetComponent<StorageResourceInfoItem>() : nullptr;
        // Each row comes from the same template, so one without the component ends the whole fill
        // instead of repeating the warning.
        if (!row) {
            engine::log::Warning("STORAGE :: [" + rowTemplate + "] carries no row");
            if (o) o->Destroy();
            return;
        }
        row->Init(*resource);
        _rowClicks.push_back(row->OnClickButton.Subscribe([this](StorageResourceInfoItem& r) { OnClickResourceItem(r); }));
        _rows.push_back(row);
        // The sales tutorial points at the wood row and the sell button.
        if (salesTutorial && resource->ResourceType() == eResourceItem::Wood) {
            engine::Transform* anchor = row->tutorialAnchor ? &row->tutorialAnchor->GetTransform() : nullptr;
            TutorialMarkers::AddButtonMarker(row->Object(), row->button, "StorageRawItem", anchor);
            if (salesPanel && salesPanel->sellButton)
                TutorialMarkers::AddButtonMarker(salesPanel->sellButton->Object(), salesPanel->sellButton, "StorageSellButton");
        }
    }
}

void StorageTab::Show(bool show) {
    Object().SetActive(show);
    if (show) return;
    if (_selected) _selected->SetSelected(false);
    _selected = nullptr;
    SetBottomOffset(BaseOffset);
}

void StorageTab::Clear() {
    // Each row lets go of its resource and subscriptions before its object is destroyed. The
    // selection is reset as well, or it would point at a destroyed row.
    for (auto* row : _rows) {
        row->Clear();
        row->Object().Destroy();
    }
    _rows.clear();
    _rowClicks.clear();
    _selected = nullptr;
}

void StorageTab::OnClickResourceItem(StorageResourceInfoItem& row) {
    // A second click on the selected row does nothing, not even a sound, and a cleared row has no
    // resource to show.
    if (&row == _selected || !row.ShownResource()) return;
    if (_selected) _selected->SetSelected(false);
    _selected = &row;
    row.SetSelected(true);
    if (salesPanel) salesPanel->Show(*row.ShownResource());
    SetBottomOffset(SalesPanelOffset);
    if (_audio) _audio->PlaySound(eSoundType::UIDefaultTap);
}

float StorageTab::BottomOffset() const {
    if (!panelRect) return BaseOffset;
    return -panelRect->sizeDelta.y - panelRect->anchoredPosition.y;
}

// Changes only the height, so the top stays put. With the top at -100 and a bottom of 354,
// sizeDelta.y becomes -254, and BottomOffset solves the same equation back to 254 + 100 = 354.
void StorageTab::SetBottomOffset(float bottom) {
    if (!panelRect) return;
    const float top = panelRect->anchoredPosition.y;
    panelRect->sizeDelta.y = -(top + bottom);
}

}  // namespace campfire
