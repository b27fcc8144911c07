/*
 * Builds the upgrade tree as a scrollable canvas of node items and links, and opens the right
 * window for a tapped node. The first opening creates the items, then the links, then the scroll
 * limits; later openings reuse them and only restore the position and the badges. While the window
 * is open, model and resource events update the items. The scroll position is handed to the model
 * on closing and read back on an opening without a focus node. With a focus node the content is
 * centred on it instead, and outside tutorials its popup follows after a delay.
 */
#include "crafting/ui/CraftUpgradesWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/enums/eTutorials.h"
#include "core/tutorial/ITutorialProgress.h"
#include "crafting/ui/CraftUpgradeItem.h"
#include "crafting/ui/CraftUpgradePopupRequest.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include <glm/gtc/quaternion.hpp>
#include "ui/buttons/UIButtonComponent.h"
#include "ui/scroll/LimitedScrollRect.h"
#include "ui/windows/WindowsService.h"
#include "ui/windows/WindowTemplates.h"
#include "world/objectives/NextRegionWindowRequest.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
glm::vec2 SizeOf(const engine::RectTransform& rect) {
    // With equal anchors sizeDelta is taken as the size itself; otherwise the size comes from the
    // resolved world rectangle.
    if (rect.anchorMin == rect.anchorMax) return rect.sizeDelta;
    const auto r = rect.WorldRect();
    return {r.w, r.h};
}
}  // namespace

// Finds how far the content may move on each side. Example for x: nodes at 0 and 456, an item 100
// wide and a panel 800 wide. The right edge is at 50 + 456 = 506, past the half panel of 400, so
// MaxX is 106 + _limitSafeZone. On the left, 50 fits within 400 and MinX keeps its default.
CraftUpgradesWindow::TreeLayout CraftUpgradesWindow::CalculateScrollLimits(glm::vec2 item, glm::vec2 panel,
                                                                          const std::vector<glm::vec2>& positions) {
    TreeLayout layout;
    // Starting from zero keeps the tree's origin inside the bounds, and makes each maximum at
    // least 0 and each minimum at most 0.
    float maxX = 0.f, minX = 0.f, maxY = 0.f, minY = 0.f;
    for (const auto& p : positions) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }
    // As the minimum is never positive, adding its absolute value gives the full span: -228 to 456
    // is 684, and the content becomes 1710 wide.
    layout.contentSize = {(maxX + std::fabs(minX)) * 2.5f, (maxY + std::fabs(minY)) * 2.5f};
    const float iw = item.x / 2.f, ih = item.y / 2.f, pw = panel.x / 2.f, ph = panel.y / 2.f;
    auto& l = layout.limits;
    if (pw < iw + maxX) l.MaxX = iw + maxX - pw + _limitSafeZone;
    if (pw < iw + std::fabs(minX)) l.MinX = iw + std::fabs(minX) - pw + _limitSafeZone;
    if (ph < ih + maxY) l.MaxY = ih + maxY - ph + _limitSafeZone;
    if (ph < ih + std::fabs(minY)) l.MinY = ih + std::fabs(minY) - ph + _limitSafeZone;
    return layout;
}

void CraftUpgradesWindow::Inject(engine::di::Injector& in) {
    _model = &in.Get<CraftUpgradesModel>();
    _windows = &in.Get<WindowsService>();
    _resources = &in.Get<ResourcesModel>();
    _tutorials = &in.Get<ITutorialProgress>();
}

void CraftUpgradesWindow::Uninject() {
    _model = nullptr;
    _windows = nullptr;
    _resources = nullptr;
    _tutorials = nullptr;
}

CraftUpgradeItem* CraftUpgradesWindow::ItemOf(const CraftUpgrade& upgrade) const {
    // Compares addresses, not IDs, so it only finds nodes passed as the very objects the items
    // were bound to.
    for (auto* item : _items)
        if (item->Upgrade() == &upgrade) return item;
    return nullptr;
}

void CraftUpgradesWindow::OnOpened() {
    _statusChanged = _model->OnUpgradeStatusChanged.Subscribe([this](const CraftUpgrade& u) { OnUpgradeStatusChanged(u); });
    if (_resources) _resourceUpdated = _resources->OnResourceUpdated.Subscribe([this](eResourceItem) { CheckPurchaseNotifications(); });
    // The tree opens from the campfire and from missions too, away from its tab: its own button closes it.
    if (closeButton) _closeClick = closeButton->OnClicked.Subscribe([this] { Close(); });
    // The items outlive a closing, so a second Build would double the tree.
    if (!_isInitialized) {
        Build();
        _isInitialized = true;
        return;
    }
    SetContentPosition();
    CheckPurchaseNotifications();
}

void CraftUpgradesWindow::Build() {
    engine::SceneObject* parent = contentRoot ? &contentRoot->Object() : &Object();
    bool warned = false;
    for (CraftUpgrade* upgrade : _model->Upgrades()) {
        const std::string& path = upgrade->Type() == eCraftUpgradeType::NextRegion ? importantItemTemplate : itemTemplate;
        auto* item = WindowTemplates::Spawn<CraftUpgradeItem>(GetRuntime(), path, parent);
        if (!item) {
            // Logged once per build, however many nodes fail; the other nodes are still tried.
            if (!warned) engine::log::Error("CRAFT UPGRADES :: the item template [" + path + "] is missing or carries no item");
            warned = true;
            continue;
        }
        item->SetData(*upgrade);
        _itemClicks.push_back(item->OnClickButton.Subscribe([this](const CraftUpgrade& u) { OnClickUpgradeItem(u); }));
        _items.push_back(item);
    }
    CheckPurchaseNotifications();
    // The return also protects the _items.front() calls below, which need at least one item.
    if (_items.empty()) {
        engine::log::Warning("CRAFT UPGRADES :: the tree has no nodes; the window stays empty");
        if (contentRoot) contentRoot->anchoredPosition = {0.f, 0.f};
        return;
    }
    // Done once all items exist, because a parent may come later in the model's list than its
    // child.
    BuildLinks();
    if (_tutorials && _tutorials->CurrentTutorialRunning() == eTutorials::T3_CraftUpgrades) {
        for (auto* item : _items) {
            if (item->Upgrade()->Type() != eCraftUpgradeType::Campfire || item->Upgrade()->State() != eState::Unlocked) continue;
            item->AddTutorialButtonMarkerComponent();
            // Must happen before SetContentPosition below, which reads FocusUpgrade to centre the
            // tree on this node.
            if (WindowArgs) WindowArgs->FocusUpgrade = item->Upgrade();
            break;
        }
    }
    std::vector<glm::vec2> positions;
    positions.reserve(_items.size());
    // These positions keep the grid's upward y, unlike the items' anchoredPosition, so MaxY
    // belongs to the top of the tree.
    for (auto* item : _items)
        positions.push_back({item->Upgrade()->PositionX() * CraftUpgradeItem::PositionCoefficient,
                             item->Upgrade()->PositionY() * CraftUpgradeItem::PositionCoefficient});
    const glm::vec2 itemSize = _items.front()->RectTransform() ? SizeOf(*_items.front()->RectTransform()) : glm::vec2(0.f);
    const glm::vec2 panelSize = upgradesPanel ? SizeOf(*upgradesPanel) : glm::vec2(0.f);
    const TreeLayout layout = CalculateScrollLimits(itemSize, panelSize, positions);
    if (contentRoot) contentRoot->sizeDelta = layout.contentSize;
    SetContentPosition();
    // Stored in a member because the scroll rect is given its address, and a local would be gone
    // after Build.
    _scrollLimits = layout.limits;
    if (scrollRect) scrollRect->Init(&_scrollLimits);
}

void CraftUpgradesWindow::BuildLinks() {
    engine::SceneObject* parent = waypointsRoot ? waypointsRoot : (contentRoot ? &contentRoot->Object() : &Object());
    bool warned = false;
    for (auto* child : _items) {
        const CraftUpgrade& node = *child->Upgrade();
        // A node without a parent ID is a root and gets no link.
        if (node.ParentID().empty()) continue;
        CraftUpgradeItem* parentItem = nullptr;
        for (auto* item : _items)
            if (item->Upgrade()->ID() == node.ParentID()) {
                parentItem = item;
                break;
            }
        if (!parentItem || !child->RectTransform() || !parentItem->RectTransform()) continue;
        engine::SceneObject* o = WindowTemplates::Instantiate(GetRuntime(), linkTemplate, parent);
        auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
        if (!rect || !image) {
            // An instance that lacks either component cannot serve as a link and is removed at
            // once.
            if (o) o->Destroy();
            if (!warned) engine::log::Error("CRAFT UPGRADES :: the link template [" + linkTemplate + "] is missing or is no image");
            warned = true;
            continue;
        }
        // In y-up tree units: the link stands on the child and turns to point at the parent.
        const glm::vec2 from = child->RectTransform()->anchoredPosition, to = parentItem->RectTransform()->anchoredPosition;
        // The minus turns the canvas y back to upward: from y -228 to y -456 gives dy = 228, a
        // parent above the child.
        const float dx = to.x - from.x, dy = -(to.y - from.y);
        rect->anchoredPosition = from;
        rect->pivot = {0.5f, 1.f};  // the canvas runs down: the bottom edge of the y-up pivot (0.5, 0)
        rect->sizeDelta.y = std::sqrt(dx * dx + dy * dy);
        // With dx as the first argument the angle is measured from straight up: a parent above
        // gives 0 degrees, one directly to the right gives -90.
        const float degrees = -std::atan2(dx, dy) * 180.f / 3.14159265f;
        o->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)));
        // The child owns the link's colour from here on, and repaints it whenever its state is
        // updated.
        child->SetWaypointImage(*image);
    }
}

void CraftUpgradesWindow::CheckPurchaseNotifications() {
    if (!_model) return;
    // Other states are skipped, as their badge was already hidden by UpdateState.
    for (auto* item : _items)
        if (item->Upgrade()->State() == eState::Unlocked) item->CheckShowNotification(_model->CanPurchaseUpgrade(*item->Upgrade()));
}

void CraftUpgradesWindow::SetContentPosition() {
    // A delayed popup from an earlier call must not open over the new position.
    StopRoutine(_focusRoutine);
    if (!contentRoot || !_model) return;
    const CraftUpgrade* focus = WindowArgs ? WindowArgs->FocusUpgrade : nullptr;
    if (!focus) {
        contentRoot->anchoredPosition = {_model->WindowContentPositionX(), _model->WindowContentPositionY()};
        return;
    }
    CraftUpgradeItem* item = ItemOf(*focus);
    if (!item || !item->RectTransform()) return;
    // Moving the content by the opposite offset brings the item to where the content's origin
    // would be: an item at (228, -456) puts the content at (-228, 456).
    contentRoot->anchoredPosition = -item->RectTransform()->anchoredPosition;
    // During a tutorial the tree is only centred, and the popup is left for the player to open.
    const bool tutorial = _tutorials && _tutorials->CurrentTutorialRunning() != eTutorials::Undefined;
    if (!tutorial) _focusRoutine = StartRoutine([this, focus] { return FocusRoutine(focus); });
}

engine::Routine CraftUpgradesWindow::FocusRoutine(const CraftUpgrade* upgrade) {
    co_await engine::WaitSeconds{kFocusPopupDelay};
    // Takes the same path as a tap, so a purchased next-region node opens its own window here too.
    OnClickUpgradeItem(*upgrade);
}

void CraftUpgradesWindow::OnUpgradeStatusChanged(const CraftUpgrade& upgrade) {
    CraftUpgradeItem* item = ItemOf(upgrade);
    if (!item) return;
    // Comes before the badge check, since it repaints the new state but never switches the badge
    // on.
    item->UpdateState();
    if (upgrade.State() == eState::Unlocked && _model) item->CheckShowNotification(_model->CanPurchaseUpgrade(upgrade));
}

void CraftUpgradesWindow::OnClickUpgradeItem(const CraftUpgrade& upgrade) {
    if (!_windows) return;
    // A purchased next-region node leads on to the region window; while it is locked or unlocked
    // it gets the normal popup.
    if (upgrade.Type() == eCraftUpgradeType::NextRegion && upgrade.State() == eState::Purchased) {
        _windows->RequestWindow(std::make_shared<NextRegionWindowRequest>());
        return;
    }
    auto request = std::make_shared<CraftUpgradePopupRequest>();
    request->CraftUpgrade = &upgrade;
    _windows->RequestWindow(std::move(request));
}

void CraftUpgradesWindow::OnBeforeClose() {
    // Without this the delayed popup could still appear after the tree has closed.
    StopRoutine(_focusRoutine);
    _statusChanged.Reset();
    _resourceUpdated.Reset();
    _closeClick.Reset();
    // Needs the model, so it has to run before Uninject clears it.
    if (_model && contentRoot) _model->SetContentPosition(contentRoot->anchoredPosition.x, contentRoot->anchoredPosition.y);
}

}  // namespace campfire
