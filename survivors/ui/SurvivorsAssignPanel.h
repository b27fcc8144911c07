/*
 * Declares the panel that picks workers for one raw resource from two groups of cards, each group
 * with its own slots, cards, content and buffer objects. Init takes the shared context and the
 * resource, card taps arrive through OnClickSurvivorCard, and OnClickConfirmButton is a public
 * event an owner can subscribe to. The scene references are plain pointers that the registration
 * in SurvivorsUiBindings.cpp reads in. Destroying the component runs ClearData.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "survivors/ui/ManagementWindowContext.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class RawResource;
class ResourceInfoItem;
class Survivor;
class SurvivorAssignCard;
class SurvivorAssignCardSlot;
class UIButtonComponent;

// The survivors selection for one raw resource: its row at the head, then the idle survivors
// and those working elsewhere, each section ordered by level. A tap assigns while the resource
// has room, otherwise selects a card for a swap with a head-row worker.
class SurvivorsAssignPanel : public engine::Component {
public:
    static constexpr const char* kFirstMarker = "FirstSurvivorAssignCard";
    static constexpr const char* kSecondMarker = "SecondSurvivorAssignCard";

    ResourceInfoItem* resourceInfo = nullptr;
    // Both paths are defaults of the class. The registration hands these strings to Read, so the
    // template data can supply others.
    std::string cardTemplate = "Windows/SurvivorAssignCard";
    std::string slotTemplate = "Windows/SurvivorAssignCardSlot";
    engine::SceneObject* inactiveContent = nullptr;
    engine::SceneObject* activeContent = nullptr;
    engine::SceneObject* allSurvivorsWorkingInfo = nullptr;
    engine::SceneObject* noSurvivorsWorkingInfo = nullptr;
    UIButtonComponent* confirmButton = nullptr;
    engine::SceneObject* unassignedCardsBuffer = nullptr;
    engine::SceneObject* assignedCardsBuffer = nullptr;

    engine::Event<> OnClickConfirmButton;

    void Init(const ManagementWindowContext& context, RawResource* resource);
    void Show(bool state);
    void Unsubscribe();
    void ClearData();
    void OnClickSurvivorCard(SurvivorAssignCard* card);

    // The four list accessors return references to the panel's own vectors, not copies. A caller
    // must not keep iterators into them across a call that adds or clears cards.
    const std::vector<SurvivorAssignCard*>& UnassignedCards() const { return _unassignedCards; }
    const std::vector<SurvivorAssignCard*>& AssignedCards() const { return _assignedCards; }
    const std::vector<SurvivorAssignCardSlot*>& UnassignedSlots() const { return _cardUnassignedSlots; }
    const std::vector<SurvivorAssignCardSlot*>& AssignedSlots() const { return _cardAssignedSlots; }
    SurvivorAssignCard* SelectedCard() const { return _currentSelectedCard; }
    bool IsReassignState() const { return _isReassignState; }
    RawResource* Resource() const { return _resource; }

protected:
    void OnDestroy() override { ClearData(); }

private:
    // Bundles what differs between the two groups, so that one helper can serve either. It is
    // passed by value, yet slots and cards point at vectors: a push through the copy changes the
    // vector pointed at, not a duplicate.
    struct Section {
        engine::SceneObject* content = nullptr;
        engine::SceneObject* buffer = nullptr;
        std::vector<SurvivorAssignCardSlot*>* slots = nullptr;
        std::vector<SurvivorAssignCard*>* cards = nullptr;
    };
    Section Idle();
    Section Busy();

    void BuildIdleSection();
    void BuildBusySection();
    SurvivorAssignCardSlot* NewSlot(Section section);
    SurvivorAssignCard* NewCard(Section section, Survivor* survivor);
    // Static, like FirstFree: it works only on the list it is given and reads no panel state.
    static void Sort(std::vector<SurvivorAssignCard*>& cards);
    void PlaceAll(Section section);
    void RefreshNotes();
    void Compact(Section section);
    void DestroyCard(SurvivorAssignCard* card);
    void OnRemoveSurvivor(Survivor* survivor);
    void OnSwapSurvivor(Survivor* survivor);
    void OnSurvivorUnlocked();
    void StartSettle();
    void MoveUnassignedCardsToSlots();
    void AddTutorialMarkers();
    void ClearSelection();
    static SurvivorAssignCardSlot* FirstFree(const std::vector<SurvivorAssignCardSlot*>& slots);

    ManagementWindowContext _context;
    RawResource* _resource = nullptr;
    std::vector<SurvivorAssignCardSlot*> _cardUnassignedSlots, _cardAssignedSlots;
    std::vector<SurvivorAssignCard*> _unassignedCards, _assignedCards;
    std::vector<engine::Subscription> _cardClicks;
    bool _isReassignState = false;
    SurvivorAssignCard* _currentSelectedCard = nullptr;
    bool _isInitialized = false;
    engine::Subscription _remove, _swap, _confirm, _unlocked;
    engine::RoutineHandle _settle;
};

}  // namespace campfire
