/*
 * Shows what one map objective asks for next to what the player holds, and keeps the panel pinned
 * to the objective's point on screen. Opening looks the objective up by the requested id, fills
 * the rows, places the panel and subscribes to button, input, frame and amount events, which drive
 * the popup from then on. Amount changes refresh the rows and the button, while late ticks move
 * and fade the panel. Closes started here go through CloseOnce, whose _closing flag keeps ticks,
 * taps and the button from acting on a popup already on its way out.
 */
#include "world/objectives/MapObjectivesPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CameraConfig.h"
#include "config/CurrencyIconsConfig.h"
#include "config/ResourcesAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/input/InputService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/ReferenceSpace.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/objectives/MapObjectiveRequireItem.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void MapObjectivesPopup::Inject(engine::di::Injector& injector) {
    Context.resources = &injector.Get<ResourcesModel>();
    Context.storage = &injector.Get<StorageModel>();
    Context.objectives = &injector.Get<MapObjectivesModel>();
    Context.camera = &injector.Get<CameraController>();
    Context.input = &injector.Get<InputService>();
    Context.configs = &injector.Get<ConfigsProviderService>();
    Context.updates = &injector.Get<GameUpdateProviderService>();
    Context.complete = &injector.Get<CompleteMapObjectiveSignal>();
}

void MapObjectivesPopup::Uninject() { Context = {}; }

// The search starts at the parent, so a canvas on the popup's own object does not count. With
// null, callers fall back to a rectangle of the reference size.
engine::RectTransform* MapObjectivesPopup::FindParentCanvasRect() const {
    for (engine::SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (o->GetComponent<engine::Canvas>()) return o->GetComponent<engine::RectTransform>();
    return nullptr;
}

void MapObjectivesPopup::OnOpened() {
    AWindowWithArgs::OnOpened();
    // A flag left set by an earlier close would make Tick, TryComplete and CloseOnce return at
    // once.
    _closing = false;
    _opacityTicker = 0;
    if (_bodyCanvasGroup) _bodyCanvasGroup->alpha = 1.f;

    _parentCanvasTransform = FindParentCanvasRect();
    const engine::render::Rect canvas =
        _parentCanvasTransform ? _parentCanvasTransform->WorldRect() : engine::render::Rect{0.f, 0.f, engine::render::ReferenceSpace::kReferenceWidth, engine::render::ReferenceSpace::kReferenceHeight};
    screenResolution = Context.camera ? Context.camera->Lens().screenSize : glm::vec2(canvas.w, canvas.h);
    // Factors from screen to canvas units: a canvas 1000 wide on a screen 2000 wide gives 0.5, so
    // screen x 600 lands at canvas x 300. A screen side of zero gives 1 instead of a division by
    // zero.
    resolutionScale = {screenResolution.x > 0.f ? canvas.w / screenResolution.x : 1.f,
                       screenResolution.y > 0.f ? canvas.h / screenResolution.y : 1.f, 0.f};

    const std::int32_t id = WindowArgs ? WindowArgs->ObjectiveID : 0;
    _objective = Context.objectives ? Context.objectives->GetObjective(id) : nullptr;
    // Rows and button may still show an earlier objective, so they are cleared and switched off
    // before the close. With _objective null, TryComplete and UpdatePosition return early.
    if (!_objective) {
        engine::log::Warning("OBJECTIVES :: no objective " + std::to_string(id) + " on this map; its popup closes");
        _requirements.clear();
        for (auto* row : _items)
            if (row) row->Object().SetActive(false);
        if (_completeButton) _completeButton->SetInteractivity(false);
        CloseOnce();
        return;
    }
    if (_description) _description->text = _objective->Info().Description;
    if (_completeButtonText) _completeButtonText->text = _objective->Info().InteractButton;
    // The list has to exist before UpdateRequirements compares it with the held amounts.
    InitRequirements();
    UpdateRequirements();
    UpdatePosition();
    Subscribe();
}

void MapObjectivesPopup::OnBeforeClose() {
    // A close that did not begin in CloseOnce drops its subscriptions here.
    AWindowWithArgs::OnBeforeClose();
    Unsubscribe();
}

void MapObjectivesPopup::InitRequirements() {
    _requirements.clear();
    const auto* resourceAssets = Context.configs ? Context.configs->Get<ResourcesAssetsConfig>() : nullptr;
    const auto* currencyIcons = Context.configs ? Context.configs->Get<CurrencyIconsConfig>() : nullptr;
    std::size_t next = 0;
    // Gives the requirement the next non-null row. Once the rows run out it is still recorded,
    // with a null row: three requirements on two rows leave the third without one, which keeps the
    // button off.
    auto take = [&](bool currency, int type, double count, const std::string& icon) {
        Requirement r{currency, type, count, nullptr};
        while (next < _items.size() && !_items[next]) ++next;
        if (next < _items.size()) {
            r.row = _items[next++];
            r.row->Object().SetActive(true);
            r.row->SetData(icon, count);
        }
        _requirements.push_back(r);
    };
    // Currencies take rows first and resources follow, so _requirements has the same order as the
    // rows on screen.
    for (const auto& c : _objective->Require().Currency)
        take(true, static_cast<int>(c.Type), c.Count, currencyIcons ? currencyIcons->Icons.GetSprite(c.Type) : std::string());
    for (const auto& r : _objective->Require().Resource) {
        const std::string* icon = resourceAssets ? resourceAssets->GetResourceIcon(r.Type) : nullptr;
        take(false, static_cast<int>(r.Type), r.Count, icon ? *icon : std::string());
    }
    // Rows left over are hidden, since an earlier opening may have switched them on.
    for (; next < _items.size(); ++next)
        if (_items[next]) _items[next]->Object().SetActive(false);
    const auto unshown = std::count_if(_requirements.begin(), _requirements.end(), [](const Requirement& r) { return !r.row; });
    if (unshown > 0)
        engine::log::Warning("OBJECTIVES :: the popup has rows for " + std::to_string(_requirements.size() - unshown) + " of the " +
                             std::to_string(_requirements.size()) + " requirements of objective " +
                             std::to_string(_objective->ConfigID()) + "; it cannot be completed from here");
}

void MapObjectivesPopup::UpdateRequirements() {
    // A requirement without a row can never be checked by the player: it keeps the button off.
    bool can = true;
    // The loop does not stop at the first shortage, because every row must get its current amount.
    // An empty list leaves can true, so an objective that requires nothing can be completed at
    // once.
    for (const auto& r : _requirements) {
        double held = 0.0;
        if (r.currency)
            held = Context.storage ? Context.storage->Peek(static_cast<eStorageItem>(r.type)) : 0.0;
        else
            held = Context.resources ? Context.resources->ResourceAmount(static_cast<eResourceItem>(r.type)) : 0.0;
        if (!r.row) {
            can = false;
            continue;
        }
        r.row->UpdateCurrentAmount(held);
        // Holding exactly the required count is enough. A missing storage or resources model
        // counts as holding 0.
        can = can && held >= r.count;
    }
    // Kept as well as the button state, because TryComplete tests this flag and not the button.
    _canComplete = can;
    if (_completeButton) _completeButton->SetInteractivity(can);
}

void MapObjectivesPopup::UpdatePosition() {
    if (!_objective || !_body) return;
    // This runs every late tick, so the flag limits the warning to one for this popup object.
    if (!Context.camera) {
        if (!_warnedNoCamera)
            engine::log::Warning("OBJECTIVES :: no camera; the objective popup stays where it is");
        _warnedNoCamera = true;
        return;
    }
    const glm::vec3 screen = Context.camera->WorldToScreen(_objective->Position() + glm::vec3(0.f, kAnchorHeight, 0.f));
    // Canvas units from the canvas's top-left corner (the canvas runs y down).
    const glm::vec2 pos{screen.x * resolutionScale.x, screen.y * resolutionScale.y};
    // Both anchors go to the same corner, so that anchoredPosition is an offset from it whatever
    // anchors the template had.
    _body->anchorMin = {0.f, 0.f};
    _body->anchorMax = {0.f, 0.f};
    _body->anchoredPosition = pos;

    const engine::render::Rect canvas =
        _parentCanvasTransform ? _parentCanvasTransform->WorldRect() : engine::render::Rect{0.f, 0.f, engine::render::ReferenceSpace::kReferenceWidth, engine::render::ReferenceSpace::kReferenceHeight};
    const float w = _body->sizeDelta.x, h = _body->sizeDelta.y, W = canvas.w, H = canvas.h;
    // The limits read from the bottom edge up.
    const float x = pos.x, y = H - pos.y;
    // Horizontally the anchor point is tested, vertically the point half a panel height above it.
    // With w 200, h 100 and H 1000, the popup closes at x below -60 or above W + 60, and at y
    // below -80 or above 980. The finite checks are needed because a NaN makes every comparison
    // false and would count as on screen.
    const bool off = x < -kOffScreenMargin * w || y + 0.5f * h < -kOffScreenMargin * h || x > W + kOffScreenMargin * w ||
                     y + 0.5f * h > H + kOffScreenMargin * h || screen.z < 0.f || !std::isfinite(x) || !std::isfinite(y);
    if (off) CloseOnce();
}

void MapObjectivesPopup::CheckOpacity(float delta) {
    // The count drops before it is tested: a drag sets 3, the next two ticks see 2 and 1 and aim
    // for the faded level, and the third sees 0 and aims for full opacity again.
    --_opacityTicker;
    const float target = _opacityTicker <= 0 ? 1.f : _fadedOpacityLevel;
    if (!_bodyCanvasGroup || _bodyCanvasGroup->alpha == target) return;
    // The share of the remaining gap covered in this tick. At speed 15 and a delta of 0.016 it is
    // 0.24, so alpha goes from 1 towards 0.5 by way of 0.88. The clamp keeps a long frame from
    // overshooting the target.
    const float t = std::clamp(_fadeSpeedMult * delta, 0.f, 1.f);
    float alpha = _bodyCanvasGroup->alpha + (target - _bodyCanvasGroup->alpha) * t;
    // Each step covers only part of the gap, so without the snap alpha would creep towards the
    // target; landing on it exactly is what lets the equality test above end the fade.
    if (std::abs(alpha - target) < kAlphaSnap) alpha = target;
    _bodyCanvasGroup->alpha = alpha;
}

void MapObjectivesPopup::Tick(float delta) {
    if (_closing) return;
    UpdatePosition();
    // UpdatePosition may just have closed the popup because its objective left the screen.
    if (_closing) return;
    CheckOpacity(delta);
}

void MapObjectivesPopup::TryComplete() {
    if (_closing || !_objective) return;
    if (!_canComplete) return;  // the button is off; a stray call pays nothing
    if (Context.complete) Context.complete->Dispatch(_objective->ConfigID());
    // Set before CloseOnce, so the request already carries it when the close starts.
    if (RequestArgs) RequestArgs->PlayCloseSound = false;
    CloseOnce();
}

void MapObjectivesPopup::TryClose(const ClickInfo& click) {
    if (_closing) return;
    // The defaults of CameraClickConfig apply when there is no camera config.
    CameraClickConfig limits;
    if (Context.configs)
        if (const auto* camera = Context.configs->Get<CameraConfig>()) limits = camera->ClickConfig;
    if (click.ClickTimeDelta > limits.TimeLimitForClick) return;
    const glm::vec2 screen = screenResolution.x > 0.f && screenResolution.y > 0.f ? screenResolution : glm::vec2(engine::render::ReferenceSpace::kReferenceWidth, engine::render::ReferenceSpace::kReferenceHeight);
    // Each axis is divided by its own screen side, so the limit is a share of the screen and not a
    // pixel count. On a 1000 by 2000 screen a move of 30 by 80 becomes 0.03 by 0.04, a length of
    // 0.05.
    const glm::vec2 d = (click.ClickEnd - click.ClickStart) / screen;
    if (glm::length(d) > limits.DistanceLimitForClick) return;
    CloseOnce();
}

void MapObjectivesPopup::CloseOnce() {
    if (_closing) return;
    // Set before Close, so that a call coming back in during the close returns at once.
    _closing = true;
    Unsubscribe();
    Close();
}

void MapObjectivesPopup::Subscribe() {
    // Subscribing again must not leave two live handlers for one event.
    Unsubscribe();
    if (_completeButton) _buttonToken = _completeButton->OnClicked.Subscribe([this] { TryComplete(); });
    if (Context.updates) _tickToken = Context.updates->EveryLateFrame([this](float delta) { Tick(delta); });
    if (Context.input) {
        _clickToken = Context.input->OnTryClick.Subscribe([this](const ClickInfo& c) { TryClose(c); });
        _moveToken = Context.input->OnTouchMoveProgress.Subscribe([this] { UpdateOpacityState(); });
    }
    // Limits refreshes to items this objective asks for. The currency flag is compared too,
    // because types of two different enums are stored as plain ints and the same number may occur
    // in both.
    auto needed = [this](bool currency, int type) {
        return std::any_of(_requirements.begin(), _requirements.end(),
                           [&](const Requirement& r) { return r.currency == currency && r.type == type; });
    };
    if (Context.storage)
        _currencyToken = Context.storage->OnCurrencyUpdated.Subscribe([this, needed](eStorageItem item) {
            if (needed(true, static_cast<int>(item))) UpdateRequirements();
        });
    if (Context.resources)
        _resourceToken = Context.resources->OnResourceUpdated.Subscribe([this, needed](eResourceItem item) {
            if (needed(false, static_cast<int>(item))) UpdateRequirements();
        });
}

// The handlers capture this, so none of them may outlive the popup's time on screen.
void MapObjectivesPopup::Unsubscribe() {
    _buttonToken.Reset();
    _tickToken.Reset();
    _clickToken.Reset();
    _moveToken.Reset();
    _currencyToken.Reset();
    _resourceToken.Reset();
}

}  // namespace campfire
