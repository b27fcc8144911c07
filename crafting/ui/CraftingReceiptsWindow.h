#pragma once

#include <string>
#include <vector>

#include "crafting/ui/CraftingReceiptsWindowContext.h"
#include "crafting/ui/CraftingReceiptsWindowRequest.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace campfire {

class ReceiptSlot;
class ScrollRectMover;
class UIButtonComponent;

// The recipe list of one facility, over the crafting window, for one slot: choosing a recipe
// puts it into the slot and closes the list; buying one opens the next.
class CraftingReceiptsWindow : public AWindowWithArgs<CraftingReceiptsWindowRequest> {
public:
    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    UIButtonComponent* _closeButton = nullptr;
    ScrollRectMover* _listMover = nullptr;
    engine::SceneObject* _slotsList = nullptr;
    std::string _rowTemplate;  // "Folder/Name"
    engine::RectTransform* _resizeTarget = nullptr;
    float _slimSize = 875.f;
    float _fullSize = 1600.f;

    const std::vector<ReceiptSlot*>& SpawnedReceipts() const { return _spawnedReceipts; }
    int ShownReceipts() const { return _shown; }
    // The row the list scrolled to and pulses; null when none.
    ReceiptSlot* FocusTarget() const { return _focusTarget; }

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void UpdateReceipts();
    void OnReceiptSelected(eCraftingType type, std::int32_t receipt);
    ReceiptSlot* Row(std::size_t index);
    engine::Routine FocusRoutine(ReceiptSlot* row);

    CraftingReceiptsWindowContext _context;
    eCraftingType _currentTab = eCraftingType::Refined;
    std::int32_t _craftSlot = 0;
    std::vector<ReceiptSlot*> _spawnedReceipts;
    std::vector<engine::Subscription> _selected;
    ReceiptSlot* _focusTarget = nullptr;
    int _shown = 0;
    bool _warnedTemplate = false;
    engine::RoutineHandle _focusRoutine;
    engine::Subscription _closeClick, _unlocked;
};

}  // namespace campfire
