/*
 * Lets the player staff one resource from two lists of cards: idle survivors, and busy ones
 * working at other resources. Clicking a card assigns its survivor at once when the resource has a
 * free place; otherwise it selects the card, and a click on a worker in the head row then swaps
 * the two. Cards and slots are kept in separate vectors, and each change edits the card list, then
 * closes gaps or settles the cards into slots. Init builds everything; Unsubscribe and then
 * ClearData take it down.
 */
#include "survivors/ui/SurvivorsAssignPanel.h"

#include <algorithm>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorReassignData.h"
#include "survivors/commands/SurvivorReassignSignal.h"
#include "survivors/commands/SurvivorUnassignSignal.h"
#include "survivors/ui/ResourceInfoItem.h"
#include "survivors/ui/SurvivorAssignCard.h"
#include "survivors/ui/SurvivorAssignCardSlot.h"
#include "survivors/ui/UiTemplateSpawner.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

// A Section bundles the parents and vectors of one list, so that NewSlot, NewCard, PlaceAll and
// Compact serve both lists. It holds pointers to the member vectors, so changes made through the
// temporary stay.
SurvivorsAssignPanel::Section SurvivorsAssignPanel::Idle() {
    return {inactiveContent, unassignedCardsBuffer, &_cardUnassignedSlots, &_unassignedCards};
}

SurvivorsAssignPanel::Section SurvivorsAssignPanel::Busy() {
    return {activeContent, assignedCardsBuffer, &_cardAssignedSlots, &_assignedCards};
}

void SurvivorsAssignPanel::Init(const ManagementWindowContext& context, RawResource* resource) {
    _context = context;
    _resource = resource;
    if (resourceInfo) {
        resourceInfo->Init(context, resource, true);
        _remove = resourceInfo->OnRemoveSurvivor.Subscribe([this](Survivor* s) { OnRemoveSurvivor(s); });
        _swap = resourceInfo->OnSwapSurvivor.Subscribe([this](Survivor* s) { OnSwapSurvivor(s); });
    }
    BuildIdleSection();
    BuildBusySection();
    if (confirmButton)
        _confirm = confirmButton->OnClicked.Subscribe([this] {
            OnClickConfirmButton.Raise();
            _context.PlayTap();
        });
    if (_context.SurvivorsModel) _unlocked = _context.SurvivorsModel->OnSurvivorUnlocked.Subscribe([this](Survivor*) { OnSurvivorUnlocked(); });
    // Comes after both sections are built, because it looks for its card in _unassignedCards.
    AddTutorialMarkers();
    // Until this is set, Unsubscribe and ClearData do nothing.
    _isInitialized = true;
}

void SurvivorsAssignPanel::Show(bool state) { Object().SetActive(state); }

// Makes one slot per card, sorts the cards, and only then places them, so that slot order follows
// level order.
void SurvivorsAssignPanel::BuildIdleSection() {
    const auto list = _context.SurvivorsModel ? _context.SurvivorsModel->GetUnassignedSurvivors() : std::vector<Survivor*>{};
    if (allSurvivorsWorkingInfo) allSurvivorsWorkingInfo->SetActive(list.empty());
    if (list.empty()) return;
    for (Survivor* s : list) {
        if (!NewSlot(Idle())) return;
        if (auto* card = NewCard(Idle(), s)) card->DisableAssignedResource();
    }
    Sort(_unassignedCards);
    PlaceAll(Idle());
}

void SurvivorsAssignPanel::BuildBusySection() {
    // Without a resource the type is Undefined, and the model is asked for survivors working
    // anywhere else than that.
    const auto type = _resource ? _resource->ResourceType() : eResourceItem::Undefined;
    const auto list = _context.SurvivorsModel ? _context.SurvivorsModel->GetAssignedSurvivorsToAnotherResource(type) : std::vector<Survivor*>{};
    if (noSurvivorsWorkingInfo) noSurvivorsWorkingInfo->SetActive(list.empty());
    if (list.empty()) return;
    for (Survivor* s : list) {
        // Survivors already working here belong to the head row and get no card.
        if (s->AssignedResource() == type) continue;
        if (!NewSlot(Busy())) return;
        auto* card = NewCard(Busy(), s);
        if (!card) continue;
        RawResource* at = _context.ResourcesModel ? _context.ResourcesModel->GetRawResource(s->AssignedResource()) : nullptr;
        card->SetAssignedResource(at ? at->ResourceIcon() : std::string());
    }
    Sort(_assignedCards);
    PlaceAll(Busy());
}

// The slot's index is the vector size before the push, so it equals its position. Slots are
// otherwise removed only from the end or all together, which keeps that true.
SurvivorAssignCardSlot* SurvivorsAssignPanel::NewSlot(Section section) {
    auto* slot = UiTemplateSpawner::Spawn<SurvivorAssignCardSlot>(GetRuntime(), slotTemplate, section.content ? section.content : &Object());
    if (!slot) return nullptr;
    slot->SetIndex(static_cast<int>(section.slots->size()));
    section.slots->push_back(slot);
    return slot;
}

// The card starts in the section's buffer without a slot; PlaceAll or the settle step gives it
// one.
SurvivorAssignCard* SurvivorsAssignPanel::NewCard(Section section, Survivor* survivor) {
    auto* card = UiTemplateSpawner::Spawn<SurvivorAssignCard>(GetRuntime(), cardTemplate, section.buffer ? section.buffer : &Object());
    if (!card) return nullptr;
    card->SetData(survivor);
    card->SetSelectedState(false);
    // The subscriptions are held together until ClearData, not dropped one by one with their
    // cards.
    _cardClicks.push_back(card->OnClickedButton.Subscribe([this](SurvivorAssignCard* c) { OnClickSurvivorCard(c); }));
    section.cards->push_back(card);
    return card;
}

// Highest level first. The sort is stable, so levels 3, 5, 3 become 5, 3, 3 with the two threes in
// their former order, and a newly added card lands behind its equals.
void SurvivorsAssignPanel::Sort(std::vector<SurvivorAssignCard*>& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](SurvivorAssignCard* a, SurvivorAssignCard* b) {
        return a->GetSurvivor()->Level() > b->GetSurvivor()->Level();
    });
}

void SurvivorsAssignPanel::PlaceAll(Section section) {
    // Stops at the shorter list, so a slot whose card failed to spawn stays empty at the end.
    for (std::size_t i = 0; i < section.cards->size() && i < section.slots->size(); ++i)
        (*section.cards)[i]->MoveToSlot((*section.slots)[i], false, false);
}

// Asks the model again instead of counting cards, so it must run after the assign or reassign
// signal has been dispatched.
void SurvivorsAssignPanel::RefreshNotes() {
    if (!_context.SurvivorsModel) return;
    if (allSurvivorsWorkingInfo) allSurvivorsWorkingInfo->SetActive(_context.SurvivorsModel->GetUnassignedSurvivors().empty());
    if (noSurvivorsWorkingInfo && _resource)
        noSurvivorsWorkingInfo->SetActive(_context.SurvivorsModel->GetAssignedSurvivorsToAnotherResource(_resource->ResourceType()).empty());
}

SurvivorAssignCardSlot* SurvivorsAssignPanel::FirstFree(const std::vector<SurvivorAssignCardSlot*>& slots) {
    for (auto* slot : slots)
        if (!slot->IsBusy()) return slot;
    return nullptr;
}

// Frees the slot and drops a selection that points at the card, but doesn't take the card out of
// its vector; callers erase it there themselves.
void SurvivorsAssignPanel::DestroyCard(SurvivorAssignCard* card) {
    if (card->Slot()) card->Slot()->SetBusy(false);
    card->RemoveSlot();
    if (card == _currentSelectedCard) _currentSelectedCard = nullptr;
    card->OnClickedButton.Clear();
    card->Object().Destroy();
}

// With a free place the click assigns at once. With none, the first click selects a card and puts
// the head row in swap state, a click on another card moves the selection, and a click on the same
// card ends it.
void SurvivorsAssignPanel::OnClickSurvivorCard(SurvivorAssignCard* card) {
    if (!card || !_resource) return;
    if (_resource->HasFreePlaceToAssignSurvivor()) {
        // Read before the dispatch, because assigning changes the answer, and both the list to
        // erase from and the section to compact depend on where the card was.
        const bool wasBusy = card->GetSurvivor()->IsAssigned();
        auto& list = wasBusy ? _assignedCards : _unassignedCards;
        list.erase(std::remove(list.begin(), list.end(), card), list.end());
        if (_context.SurvivorAssignSignal) _context.SurvivorAssignSignal->Dispatch(card->GetSurvivor(), _resource);
        DestroyCard(card);
        if (resourceInfo) resourceInfo->UpdateSlots(true);
        RefreshNotes();
        Compact(wasBusy ? Busy() : Idle());
        _context.PlayTap();
        return;
    }
    if (_isReassignState && _currentSelectedCard) {
        _currentSelectedCard->SetSelectedState(false);
        if (card == _currentSelectedCard) {
            ClearSelection();
            if (resourceInfo) resourceInfo->SetToRemoveState();
        } else {
            _currentSelectedCard = card;
            card->SetSelectedState(true);
        }
        return;
    }
    _currentSelectedCard = card;
    _isReassignState = true;
    card->SetSelectedState(true);
    if (resourceInfo) resourceInfo->SetToSwapState();
    _context.PlayTap();
}

// Resets the state only. A caller that keeps the card on screen has to take off its selected look
// first.
void SurvivorsAssignPanel::ClearSelection() {
    _isReassignState = false;
    _currentSelectedCard = nullptr;
}

void SurvivorsAssignPanel::OnRemoveSurvivor(Survivor* survivor) {
    if (!survivor) return;
    if (_context.SurvivorUnassignSignal) _context.SurvivorUnassignSignal->Dispatch(survivor);
    // The survivor just removed is idle now, so the note that everybody works can't hold.
    if (allSurvivorsWorkingInfo) allSurvivorsWorkingInfo->SetActive(false);
    // The list grows by one, so the new card needs a new slot; it gets its place in StartSettle,
    // after sorting.
    if (NewSlot(Idle()))
        if (auto* card = NewCard(Idle(), survivor)) card->DisableAssignedResource();
    Sort(_unassignedCards);
    StartSettle();
    _context.PlayTap();
}

// The selected card's survivor comes in and the given one goes out to the idle list. The selected
// card is erased and destroyed first, which also frees its slot.
void SurvivorsAssignPanel::OnSwapSurvivor(Survivor* survivor) {
    if (!survivor || !_currentSelectedCard) return;
    SurvivorAssignCard* selected = _currentSelectedCard;
    Survivor* incoming = selected->GetSurvivor();
    // Must be read before the reassign signal, after which the incoming survivor counts as
    // assigned in either case.
    const bool fromBusy = incoming->IsAssigned();
    auto& list = fromBusy ? _assignedCards : _unassignedCards;
    list.erase(std::remove(list.begin(), list.end(), selected), list.end());
    DestroyCard(selected);
    ClearSelection();
    if (_context.SurvivorReassignSignal) _context.SurvivorReassignSignal->Dispatch(SurvivorReassignData{incoming, survivor});
    if (resourceInfo) {
        resourceInfo->UpdateSlots(true);
        resourceInfo->SetToRemoveState();
    }
    if (allSurvivorsWorkingInfo) allSurvivorsWorkingInfo->SetActive(false);
    // An incoming idle survivor leaves a free slot behind that the outgoing one can take, so three
    // idle slots stay three. One coming from another resource leaves no idle slot, so a new one is
    // added.
    if (!fromBusy || NewSlot(Idle()))
        if (auto* card = NewCard(Idle(), survivor)) card->DisableAssignedResource();
    Sort(_unassignedCards);
    RefreshNotes();
    StartSettle();
    // Only the busy list has become shorter in this case; an idle swap keeps its count.
    if (fromBusy) Compact(Busy());
    _context.PlayTap();
}

// Closes the gap left by a removed card and deletes one slot. With four slots and the card at
// index 1 gone, the card at 2 moves to 1, the one at 3 moves to 2, and slot 3 is destroyed. This
// relies on the cards being listed in slot order and on MoveToSlot marking its target busy.
void SurvivorsAssignPanel::Compact(Section section) {
    auto& slots = *section.slots;
    const auto gapAt = std::find_if(slots.begin(), slots.end(), [](SurvivorAssignCardSlot* s) { return !s->IsBusy(); });
    if (gapAt == slots.end()) return;
    const int gap = static_cast<int>(gapAt - slots.begin());
    for (auto* card : *section.cards) {
        // Cards before the gap already stand right, and cards without a slot have nothing to move
        // from.
        if (!card->Slot() || card->Slot()->Index() < gap) continue;
        // Looked up before the card's own slot is released; the gap or the slot vacated by the
        // previous card is always the first free one.
        SurvivorAssignCardSlot* target = FirstFree(slots);
        card->Slot()->SetBusy(false);
        card->MoveToSlot(target, true, false);
    }
    SurvivorAssignCardSlot* last = slots.back();
    slots.pop_back();
    last->Object().Destroy();
}

// Waits for the end of the frame, so the cards move after the calling handler has finished
// changing lists and slots.
void SurvivorsAssignPanel::StartSettle() {
    StartRoutine([this]() -> engine::Routine {
        co_await engine::EndOfFrame{};
        MoveUnassignedCardsToSlots();
    });
}

// Brings the slots in line with the sorted card list. Suppose A and B hold slots 0 and 1 and a new
// card N sorts between them: B's index 1 no longer matches its position 2, so B lets go, then N
// takes slot 1 and B takes slot 2.
void SurvivorsAssignPanel::MoveUnassignedCardsToSlots() {
    SurvivorAssignCard* newCard = nullptr;
    for (auto* card : _unassignedCards)
        if (!card->Slot()) {
            newCard = card;
            break;
        }
    // Every misplaced card releases its slot before any card takes one; in a single pass a card
    // could find its proper slot still held by another.
    for (std::size_t i = 0; i < _unassignedCards.size(); ++i) {
        auto* card = _unassignedCards[i];
        if (card == newCard || !card->Slot() || card->Slot()->Index() == static_cast<int>(i)) continue;
        card->Slot()->SetBusy(false);
        card->RemoveSlot();
    }
    for (auto* card : _unassignedCards) {
        if (card->Slot()) continue;
        SurvivorAssignCardSlot* target = FirstFree(_cardUnassignedSlots);
        if (!target) continue;
        // Only the card that had no slot at the start gets true as the last argument, which sets
        // the newcomer apart from cards that merely shift.
        card->MoveToSlot(target, true, card == newCard);
    }
}

void SurvivorsAssignPanel::OnSurvivorUnlocked() {
    // The idle section is rebuilt: a card selected for a swap is gone with it, so the selection
    // and the head row's swap look end too.
    for (auto* card : _unassignedCards) card->OnClickedButton.Clear();
    // An idle card is about to be destroyed, so only the state is reset. A selected busy card
    // survives the rebuild and must lose its selected look as well.
    if (_currentSelectedCard && std::find(_unassignedCards.begin(), _unassignedCards.end(), _currentSelectedCard) != _unassignedCards.end()) {
        ClearSelection();
        if (resourceInfo) resourceInfo->SetToRemoveState();
    } else if (_currentSelectedCard) {
        _currentSelectedCard->SetSelectedState(false);
        ClearSelection();
        if (resourceInfo) resourceInfo->SetToRemoveState();
    }
    if (inactiveContent)
        for (auto* child : inactiveContent->Children()) child->Destroy();
    // Cards that went with the content's children are skipped, so this destroys just those kept
    // elsewhere, such as in the buffer.
    for (auto* card : _unassignedCards)
        if (!card->Object().IsDestroyed()) card->Object().Destroy();
    _unassignedCards.clear();
    _cardUnassignedSlots.clear();
    BuildIdleSection();
}

// Marks at most one idle card: survivor id 0 in the first assignment tutorial, id 1 in the second.
// If that survivor has no idle card, nothing is marked.
void SurvivorsAssignPanel::AddTutorialMarkers() {
    if (!_context.TutorialModel) return;
    const eTutorials running = _context.TutorialModel->CurrentTutorialRunning();
    std::int32_t id = -1;
    const char* marker = nullptr;
    if (running == eTutorials::T1_SurvivorsAssignment) {
        id = 0;
        marker = kFirstMarker;
    } else if (running == eTutorials::T4_SecondSurvivorAssignment) {
        id = 1;
        marker = kSecondMarker;
    }
    if (!marker) return;
    for (auto* card : _unassignedCards)
        if (card->GetSurvivor() && card->GetSurvivor()->Id() == id) {
            card->AddTutorialButtonMarkerComponent(marker);
            return;
        }
}

// Has to run before ClearData, which lowers _isInitialized; afterwards this returns early and the
// unlock subscription would stay.
void SurvivorsAssignPanel::Unsubscribe() {
    if (!_isInitialized) return;
    if (resourceInfo) resourceInfo->Unsubscribe();
    _unlocked.Reset();
}

void SurvivorsAssignPanel::ClearData() {
    if (!_isInitialized) return;
    // Lowered first, so a second call returns at once.
    _isInitialized = false;
    _cardClicks.clear();
    _confirm.Reset();
    // Slots and cards are destroyed through their parents, and the vectors that point at them are
    // emptied below, so that a later Init starts with no stale pointers and slot indexes from 0.
    for (auto* content : {inactiveContent, activeContent, unassignedCardsBuffer, assignedCardsBuffer})
        if (content)
            for (auto* child : content->Children()) child->Destroy();
    if (resourceInfo) resourceInfo->Clear();
    _remove.Reset();
    _swap.Reset();
    _unassignedCards.clear();
    _assignedCards.clear();
    _cardUnassignedSlots.clear();
    _cardAssignedSlots.clear();
    ClearSelection();
    _resource = nullptr;
}

}  // namespace campfire
