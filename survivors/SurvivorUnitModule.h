#pragma once

#include <cstdint>

#include "engine/di/View.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class SurvivorsModel;

// Makes the unit on its object a survivor: the unit's type, its survivor id and its info.
class SurvivorUnitModule : public engine::di::View {
public:
    static void ReadFields(SurvivorUnitModule& c, const engine::ComponentFields& f);

    std::int32_t SurvivorId() const { return _survivorId; }
    void SetSurvivorId(std::int32_t id);

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    void Apply();

    SurvivorsModel* _survivors = nullptr;
    std::int32_t _survivorId = 0;
};

}  // namespace campfire
