/*
 * Empties the unit's load into the storage building it targets. OnStart takes the building from
 * the unit's variables and starts a pause; when OnUpdate has run it down, the load goes to the
 * building's income point, the count goes into the resources model and ShowLabel puts up a pooled
 * label. A target that is not the storage building fails the task from the start.
 */
#include "units/ai/tasks/gathering/StoreCollected.h"

#include <glm/glm.hpp>

#include "config/ResourcesAssetsConfig.h"
#include "core/audio/eSoundType.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/gathering/GatheringTargets.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/presentation/UnitAudio.h"
#include "units/resources/UnitResources.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/facilities/StorageFacility.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void StoreCollected::OnStart() {
    _status = TaskStatus::Failure;
    _storageView = GatheringTargets::StorageView(*this);
    if (!_storageView) return;
    _timeToStore = kStoreTime;
    _status = TaskStatus::Running;
    if (UnitControllers* modules = Controllers(); modules && modules->Animate) modules->Animate->SetState(eAnimState::Idle_0, true);
}

TaskStatus StoreCollected::OnUpdate() {
    if (_status != TaskStatus::Running) return _status;
    if (_timeToStore > 0.f) {
        // The update that uses up the pause still returns Running, and the next one stores: at
        // 0.05 s a frame, two updates spend the 0.1 s and the third hands the load in.
        _timeToStore -= GatheringTargets::DeltaTime(*this);
        return _status;
    }
    UnitControllers* modules = Controllers();
    if (!modules || !modules->Resources) return _status = TaskStatus::Failure;
    // Read before DisposeResourcesIn gives the load away, while the module still knows what is
    // carried.
    const eResourceItem resource = modules->Resources->CollectedResource();
    engine::Transform& incomePoint = _storageView->ResourcesIncomePoint();
    const int count = modules->Resources->DisposeResourcesIn(&incomePoint.Owner());
    UnitAiContext* context = Context();
    // A load that is empty or Undefined adds nothing to the model, yet the task still succeeds.
    if (context && context->ResourcesModel && resource != eResourceItem::Undefined && count > 0)
        context->ResourcesModel->AddResource(resource, count, false);
    if (count > 0) ShowLabel(resource, count);
    if (modules->Audio) modules->Audio->PlaySound(eSoundType::ResourceStored);
    return _status = TaskStatus::Success;
}

void StoreCollected::ShowLabel(eResourceItem resource, int count) {
    UnitAiContext* context = Context();
    campfire::Unit* unit = GetUnit();
    if (!context || !context->Pool || !context->ConfigsProviderService || !unit) return;
    const auto* assets = context->ConfigsProviderService->Get<ResourcesAssetsConfig>();
    if (!assets || assets->WorldStorageUnload.empty()) return;
    auto tmpl = Owner()->GetRuntime().GetAssets().LoadTemplate("Templates", assets->WorldStorageUnload);
    if (!tmpl) return;  // logged by the loader
    IPoolService* pool = context->Pool;
    engine::SceneObject& label = pool->GetOrCreateObject(tmpl, true);
    // With the unit at x = 0 and the income point at x = 8, the label stands at x = 2; its mixed
    // height is then replaced by the fixed one.
    glm::vec3 at = glm::mix(unit->Position(), _storageView->ResourcesIncomePoint().Position(), 0.25f);
    at.y = kLabelHeight;
    label.GetTransform().SetPosition(at);
    auto* income = label.GetComponent<WorldStorageIncome>();
    if (!income) {
        // Without the income component nothing would hand the label back later, so it returns to
        // the pool here.
        pool->Store(&label);
        return;
    }
    const std::string* icon = assets->GetResourceIcon(resource);
    engine::SceneObject* shown = &label;
    // The callback captures the pool and the label but not the task, so it does not need the task
    // to outlive the label; the pool must.
    income->Show(icon ? *icon : std::string(), count, kLabelDelay, [pool, shown] { pool->Store(shown); });
}

}  // namespace campfire
