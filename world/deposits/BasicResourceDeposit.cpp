#include "world/deposits/BasicResourceDeposit.h"

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/deposits/ResourceDepositContext.h"
#include "world/interactions/InteractionPoints.h"
#include "world/map/ComponentEnumField.h"
#include "world/deposits/ADepositEnemySpawner.h"
#include "world/deposits/ADepositTips.h"
#include "world/deposits/BasicResourceVisuals.h"

namespace campfire {

BasicResourceDeposit::BasicResourceDeposit() = default;
BasicResourceDeposit::~BasicResourceDeposit() = default;

void BasicResourceDeposit::ReadFields(BasicResourceDeposit& c, const engine::ComponentFields& f) {
    ComponentEnumField::ReadEnum(f, "_depositType", c._depositType);
    f.Read("_uniqId", c._uniqId);
    f.Read("_zone", c._zone);
    f.ReadRef("_interactionPoints", c._interactionPoints);
    f.ReadRef("_visuals", c._visuals);
    f.ReadRef("_spawner", c._spawner);
    f.ReadRef("_tips", c._tips);
    f.Read("_collectAnimation", c._collectAnimation);
}

void BasicResourceDeposit::SetContext(std::shared_ptr<ResourceDepositContext> context) {
    _context = std::move(context);
    if (_spawner) _spawner->SetContext(_context);
    if (_tips) _tips->SetContext(_context);
}

glm::vec3 BasicResourceDeposit::WorldPosition() const { return GetTransform().Position(); }

bool BasicResourceDeposit::HasFreeSpot() const { return _interactionPoints && _interactionPoints->HasFreeInteractionPoint(); }
bool BasicResourceDeposit::HasAnyUnit() const { return _interactionPoints && _interactionPoints->HasAnyUnitAssigned(); }

// A deposit's look also plays without the island's model (its own views); it then keeps no state.
void BasicResourceDeposit::Inject(engine::di::Injector& injector) { _model = injector.TryGet<MapDepositesModel>(); }

void BasicResourceDeposit::Start() {
    if (!_interactionPoints) _interactionPoints = GetComponent<InteractionPoints>();
    if (!_visuals) _visuals = GetComponent<BasicResourceVisuals>();
    if (!_model && _context) _model = &_context->Deposites;
    if (!_model) {
        engine::log::Warning("DEPOSITS :: " + Object().Path() + " finds no deposits model; it stays inert");
        return;
    }
    if (!_context)
        engine::log::Warning("DEPOSITS :: " + Object().Path() + " is not listed by the map's initialiser; it shows its stock but calls no tips or enemies");
    _deposit = _model->RegisterDeposite(_depositType, _zone, _uniqId, this);
    if (!_deposit) return;
    Init();
    Subscribe();
}

void BasicResourceDeposit::Init() {
    if (_visuals) _visuals->InitVisuals(_deposit);
    if (!_context) return;
    if (!_spawner || !_tips)
        engine::log::Warning("DEPOSITS :: " + Object().Path() + " lacks its tips or enemy companion; that one does nothing");
    _companionsReady = true;
    if (_spawner) _spawner->Init(this);
    if (_tips) _tips->Init(this);
}

void BasicResourceDeposit::Subscribe() {
    Unsubscribe();
    _cooldownToken = _model->OnDepositOnColldown.Subscribe([this](eResourceDeposit d, std::int32_t id) { OnDepositOnColldown(d, id); });
    _restoredToken = _model->OnDepositRestored.Subscribe([this](eResourceDeposit d, std::int32_t id) { OnDepositRestored(d, id); });
}

void BasicResourceDeposit::Unsubscribe() {
    if (!_model) return;
    _cooldownToken.Reset();
    _restoredToken.Reset();
}

void BasicResourceDeposit::OnDepositOnColldown(eResourceDeposit deposit, std::int32_t uniqID) {
    if (deposit != _depositType || uniqID != _uniqId) return;
    OnColldownStart();
    if (_companionsReady && _spawner) _spawner->Tick();
}

void BasicResourceDeposit::OnDepositRestored(eResourceDeposit deposit, std::int32_t uniqID) {
    if (deposit != _depositType || uniqID != _uniqId) return;
    OnColldownEnd();
    if (_visuals) _visuals->UpdateVisuals();
}

void BasicResourceDeposit::OnColldownStart() {
    if (_companionsReady && _tips) _tips->DepoCooldownTick();
}

void BasicResourceDeposit::OnResourceCollected() {
    if (_visuals) _visuals->UpdateVisuals();
    if (_companionsReady && _tips) _tips->DepoHitTick();
}

// The companions go first: they may hand units back to the pool and free the model's slots.
void BasicResourceDeposit::OnDestroy() {
    if (_companionsReady) {
        if (_spawner) _spawner->Dispose();
        if (_tips) _tips->Dispose();
        _companionsReady = false;
    }
    if (_model && _deposit) {
        _model->UnregisterDeposite(_depositType, _zone, _uniqId, this);
        Unsubscribe();
    }
    _deposit = nullptr;
}

}  // namespace campfire
