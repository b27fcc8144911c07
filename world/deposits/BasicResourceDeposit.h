#pragma once

#include <cstdint>
#include <memory>

#include "config/eResourceDeposit.h"
#include "engine/scene/Component.h"
#include "world/camera/IClickableObject.h"
#include "world/deposits/IDepositView.h"
#include "world/interactions/IInteractable.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class MapDeposit;
class ResourceDepositContext;

// A tree, rock, vein, herb patch or animal on the map: registers its stock with the deposits
// model when it starts (once the map's initialiser handed it the context) and leaves when it is
// destroyed. Without a context, or refused by the model, it stays inert.
class BasicResourceDeposit : public engine::Component, public IDepositView, public IInteractable, public IClickableObject {
public:
    static void ReadFields(BasicResourceDeposit& c, const engine::ComponentFields& f);

    eResourceDeposit _depositType = eResourceDeposit::Undefined;
    std::int32_t _uniqId = 0;
    std::int32_t _zone = 0;
    InteractionPoints* _interactionPoints = nullptr;

    // Shared: the initialiser may be destroyed before the deposits it served.
    void SetContext(std::shared_ptr<ResourceDepositContext> context) { _context = std::move(context); }
    MapDeposit* Deposit() const { return _deposit; }

    glm::vec3 WorldPosition() const override;
    bool HasFreeSpot() const override;
    bool HasAnyUnit() const override;
    IInteractable* Interactable() override { return this; }
    int ZoneIndex() const override { return _zone; }
    InteractionPoints* GetInteractionPoints() const override { return _interactionPoints; }

    void Clicked() override { ++_clicks; }
    int Clicks() const { return _clicks; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ResourceDepositContext> _context;
    MapDeposit* _deposit = nullptr;
    int _clicks = 0;
};

}  // namespace campfire
