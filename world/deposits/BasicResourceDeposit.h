#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <memory>

#include "config/eResourceDeposit.h"
#include "engine/di/View.h"
#include "world/camera/IClickableObject.h"
#include "world/deposits/IDepositView.h"
#include "world/interactions/IInteractable.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class ADepositEnemySpawner;
class ADepositTips;
class BasicResourceVisuals;
class MapDeposit;
class MapDepositesModel;
class ResourceDepositContext;

// A tree, rock, vein, herb patch or animal on the map: registers its stock with the deposits
// model when it starts, shows it through its visuals, and drives its tips and enemy companions
// once the map's initialiser handed it the context. It leaves the model when destroyed, context
// or not. Refused by the model, it stays inert.
class BasicResourceDeposit : public engine::di::View, public IDepositView, public IInteractable, public IClickableObject {
public:
    static void ReadFields(BasicResourceDeposit& c, const engine::ComponentFields& f);

    BasicResourceDeposit();
    ~BasicResourceDeposit() override;

    eResourceDeposit _depositType = eResourceDeposit::Undefined;
    std::int32_t _uniqId = 0;
    std::int32_t _zone = 0;
    InteractionPoints* _interactionPoints = nullptr;
    BasicResourceVisuals* _visuals = nullptr;
    ADepositEnemySpawner* _spawner = nullptr;
    ADepositTips* _tips = nullptr;
    // What a survivor plays while gathering here.
    std::string _collectAnimation;

    // Shared: the initialiser may be destroyed before the deposits it served. Passed on to the
    // companions.
    void SetContext(std::shared_ptr<ResourceDepositContext> context);
    ResourceDepositContext* Context() const { return _context.get(); }
    MapDeposit* Deposit() const { return _deposit; }
    MapDeposit* DepositData() const { return _deposit; }
    std::int32_t UniqID() const { return _uniqId; }
    eResourceDeposit DepositType() const { return _depositType; }
    const std::string& CollectAnimation() const { return _collectAnimation; }

    glm::vec3 WorldPosition() const override;
    bool HasFreeSpot() const override;
    bool HasAnyUnit() const override;
    IInteractable* Interactable() override { return this; }
    int ZoneIndex() const override { return _zone; }
    InteractionPoints* GetInteractionPoints() const override { return _interactionPoints; }

    void Clicked() override { ++_clicks; }
    int Clicks() const { return _clicks; }

    // Units are passed as their components: what the deposit needs of them is where they stand.
    virtual void OnInteractedBy(engine::Component* /*unit*/) {}
    virtual void OnAnimationHitBy(engine::Component* /*unit*/) {}
    // After each portion gathered here: the look may drop.
    virtual void OnResourceCollected();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

    virtual void Init();
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void OnDepositOnColldown(eResourceDeposit deposit, std::int32_t uniqID);
    virtual void OnDepositRestored(eResourceDeposit deposit, std::int32_t uniqID);
    virtual void OnColldownStart();
    virtual void OnColldownEnd() {}

private:
    std::shared_ptr<ResourceDepositContext> _context;
    MapDepositesModel* _model = nullptr;
    MapDeposit* _deposit = nullptr;
    engine::Subscription _cooldownToken, _restoredToken;
    bool _companionsReady = false;
    int _clicks = 0;
};

}  // namespace campfire
