/*
 * Builds the resource list of the management window and keeps its worker counter current. Init
 * stores the context, spawns a row per resource, draws the counter and then listens for newly
 * unlocked survivors. Rows of unlocked resources are kept in _infoItems, which the later slot
 * updates, bounce animation and teardown walk through. A row click is passed on through
 * OnOpenSurvivorsAssignPanel. Rows are appended, so ClearData has to run before Init is called
 * again.
 */
#include "survivors/ui/ResourcesTab.h"

#include <string>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/IResourceUnlockUpgrades.h"
#include "survivors/ui/ResourceInfoItem.h"
#include "survivors/ui/ResourceLockedInfoItem.h"
#include "survivors/ui/UiTemplateSpawner.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void ResourcesTab::Init(const ManagementWindowContext& context) {
    _context = context;
    SetResourceInfoItems();
    SetAssignedSurvivorsPanel();
    // Dropped before the check below, so a context without a survivors model does not leave the
    // tab listening to the previous one.
    _unlocked.Reset();
    // This class listens only for unlocks; after an assignment changes, SetAssignedSurvivorsPanel
    // has to be called for the counter to follow.
    if (_context.SurvivorsModel) _unlocked = _context.SurvivorsModel->OnSurvivorUnlocked.Subscribe([this](Survivor*) { SetAssignedSurvivorsPanel(); });
}

void ResourcesTab::SetResourceInfoItems() {
    if (!_context.ResourcesModel) {
        engine::log::Error("SURVIVORS :: the management window has no resources model; the collection stays empty");
        return;
    }
    engine::SceneObject* parent = contentRoot ? contentRoot : &Object();
    auto& runtime = GetRuntime();
    for (RawResource* resource : _context.ResourcesModel->RawResources()) {
        if (!resource) continue;
        if (!resource->IsUnlocked()) {
            // A locked row is not stored in _infoItems, so UpdateResourceInfoItems never reaches
            // it. A resource unlocked later keeps this row until the list is built again.
            auto* row = UiTemplateSpawner::Spawn<ResourceLockedInfoItem>(runtime, lockedRowTemplate, parent);
            if (!row) continue;
            const auto* data = _context.CraftUpgradesModel ? _context.CraftUpgradesModel->GetUnlockUpgradeData(resource->ResourceType()) : nullptr;
            row->SetResourceData(*resource, data, _context.CraftUpgradesModel);
            continue;
        }
        auto* row = UiTemplateSpawner::Spawn<ResourceInfoItem>(runtime, rowTemplate, parent);
        if (!row) continue;
        row->Init(_context, resource, false);
        row->ActivateButton();
        // The subscription is held beside the rows and lives until ClearData.
        _rowClicks.push_back(row->OnButtonClick.Subscribe([this](RawResource* r) { OnClickResourceInfoItem(r); }));
        _infoItems.push_back(row);
        // The tutorial marker goes on the wood row only, and the tutorial is read once, while the
        // row is being built. One that starts later adds no marker here.
        if (resource->ResourceType() == eResourceItem::Wood && _context.TutorialModel) {
            const eTutorials running = _context.TutorialModel->CurrentTutorialRunning();
            if (running == eTutorials::T1_SurvivorsAssignment) row->AddTutorialButtonMarkerComponent(true);
            else if (running == eTutorials::T4_SecondSurvivorAssignment) row->AddTutorialButtonMarkerComponent(false);
        }
    }
}

void ResourcesTab::SetAssignedSurvivorsPanel() {
    if (!_context.SurvivorsModel) return;
    const int assigned = _context.SurvivorsModel->GetAssignedSurvivorsCount();
    const int unlocked = _context.SurvivorsModel->GetUnlockedSurvivorsCount();
    if (assignedSurvivorsText) assignedSurvivorsText->text = std::to_string(assigned) + "/" + std::to_string(unlocked);
    // The mark means someone is idle: 3 assigned of 5 unlocked shows "3/5" with the mark, 5 of 5
    // shows "5/5" without it.
    if (survivorsNotification) survivorsNotification->SetActive(assigned < unlocked);
}

void ResourcesTab::UpdateResourceInfoItems() {
    for (auto* row : _infoItems) row->UpdateSlots(false);
}

void ResourcesTab::ShowResourceBounceAnimation(eResourceItem resourceItem) {
    // Stops at the first match; a resource that is still locked has no entry here, so nothing
    // plays for it.
    for (auto* row : _infoItems)
        if (row->Resource() && row->Resource()->ResourceType() == resourceItem) {
            row->ShowResourceBounceAnimation();
            return;
        }
}

void ResourcesTab::OnClickResourceInfoItem(RawResource* resource) { OnOpenSurvivorsAssignPanel.Raise(resource); }

void ResourcesTab::Unsubscribe() {
    // Rows stay on screen and in the list; only their listeners and the unlock listener go. Row
    // clicks are released in ClearData.
    for (auto* row : _infoItems) row->Unsubscribe();
    _unlocked.Reset();
}

void ResourcesTab::ClearData() {
    // Click subscriptions go first, while the rows they were made on still exist. The row pointers
    // are then cleared before the scene objects are destroyed, so the list holds none that dangle.
    _rowClicks.clear();
    for (auto* row : _infoItems) row->Clear();
    _infoItems.clear();
    engine::SceneObject* parent = contentRoot ? contentRoot : nullptr;
    if (parent)
        for (auto* child : parent->Children()) child->Destroy();
}

}  // namespace campfire
