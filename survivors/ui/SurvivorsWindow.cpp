/*
 * Passes the window's life cycle on to its tab and closes the window on a button click. Each
 * forwarding call tolerates a missing tab, so the window can still open and close without one.
 */
#include "survivors/ui/SurvivorsWindow.h"

#include "survivors/ui/SurvivorsTab.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void SurvivorsWindow::Start() {
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
}

void SurvivorsWindow::OnDestroy() {
    _close.Reset();
    AWindowWithArgs::OnDestroy();
}

void SurvivorsWindow::Init() {
    if (survivorsTab) survivorsTab->Init(Context);
}

void SurvivorsWindow::Unsubscribe() {
    if (survivorsTab) survivorsTab->Unsubscribe();
}

void SurvivorsWindow::ClearData() {
    if (survivorsTab) survivorsTab->ClearData();
}

}  // namespace campfire
