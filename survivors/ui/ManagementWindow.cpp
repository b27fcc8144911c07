/*
 * Switches the window between the resource list and the survivor selection of one resource.
 * OnOpened shows the list and subscribes to its row event and the panel's confirm button, which
 * drive the switch there and back. Closing takes two steps: subscriptions end before it, data is
 * cleared after it.
 */
#include "survivors/ui/ManagementWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "survivors/ui/ResourcesTab.h"
#include "survivors/ui/SurvivorsAssignPanel.h"

namespace campfire {

void ManagementWindow::OnOpened() {
    if (mainContent) mainContent->SetActive(true);
    if (assignPanel) assignPanel->Show(false);
    if (resourcesTab) {
        resourcesTab->Init(Context);
        _openPanel = resourcesTab->OnOpenSurvivorsAssignPanel.Subscribe([this](RawResource* r) { OnOpenSurvivorsAssignPanel(r); });
    }
    if (assignPanel) _confirm = assignPanel->OnClickConfirmButton.Subscribe([this] { CloseSurvivorsAssignPanel(); });
    // Undefined means the window was opened without a resource to point out, so no row bounces.
    if (WindowArgs && WindowArgs->FocusResource != eResourceItem::Undefined && resourcesTab)
        resourcesTab->ShowResourceBounceAnimation(WindowArgs->FocusResource);
    if (titleText) titleText->text = kCollectionTitle;
}

// A null resource leaves the list in place, because the check comes before anything is hidden.
void ManagementWindow::OnOpenSurvivorsAssignPanel(RawResource* resource) {
    if (!resource || !assignPanel) return;
    if (mainContent) mainContent->SetActive(false);
    assignPanel->Show(true);
    assignPanel->Init(Context, resource);
    if (titleText) titleText->text = kSelectionTitle;
}

void ManagementWindow::CloseSurvivorsAssignPanel() {
    if (assignPanel) {
        assignPanel->Unsubscribe();
        assignPanel->ClearData();
        assignPanel->Show(false);
    }
    if (mainContent) mainContent->SetActive(true);
    // Assignments may have changed while the panel was up, so the list is refreshed on the way
    // back.
    if (resourcesTab) {
        resourcesTab->UpdateResourceInfoItems();
        resourcesTab->SetAssignedSurvivorsPanel();
    }
    if (titleText) titleText->text = kCollectionTitle;
}

void ManagementWindow::OnBeforeClose() {
    _openPanel.Reset();
    _confirm.Reset();
    if (resourcesTab) resourcesTab->Unsubscribe();
    if (assignPanel) assignPanel->Unsubscribe();
}

void ManagementWindow::OnAfterClose() {
    if (resourcesTab) resourcesTab->ClearData();
    if (assignPanel) {
        assignPanel->ClearData();
        assignPanel->Show(false);
    }
}

}  // namespace campfire
