/*
 * Ties the roster tab to the opening and closing of its window. Opening runs Init, the start of
 * closing runs Unsubscribe, and the end of closing runs ClearData. In between, the cards stay in
 * place but no longer follow the models.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorsWindowContext.h"
#include "survivors/ui/SurvivorsWindowRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace campfire {

class SurvivorsTab;
class UIButtonComponent;

// The roster of all survivors, built at each opening and cleared after closing.
class SurvivorsWindow : public AWindowWithArgs<SurvivorsWindowRequest> {
public:
    SurvivorsTab* survivorsTab = nullptr;
    UIButtonComponent* closeButton = nullptr;

    SurvivorsWindowContext Context;

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override { Context.Fill(injector); }
    // Empties only the window's own context; the tab holds the copy it took in Init.
    void Uninject() override { Context = {}; }

    void Init();
    void Unsubscribe();
    void ClearData();

protected:
    void Start() override;
    void OnOpened() override { Init(); }
    void OnBeforeClose() override { Unsubscribe(); }
    void OnAfterClose() override { ClearData(); }
    void OnDestroy() override;

private:
    engine::Subscription _close;
};

}  // namespace campfire
