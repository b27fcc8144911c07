#pragma once

#include <cstdint>

#include "engine/di/View.h"

namespace engine {
class Label;
}

namespace campfire {

class PickaxeModel;

// A development label with the expedition hero's level and loot stage, rewritten when either
// changes.
class PickaxePlayerDebugView : public engine::di::View {
public:
    engine::Label* _label = nullptr;

    int Writes() const { return _writes; }
    void SetModel(PickaxeModel* model) { _pickaxeModel = model; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Update() override;

private:
    PickaxeModel* _pickaxeModel = nullptr;
    std::int32_t _lastLootIndex = -1;
    std::int32_t _lastPlayerLevel = -1;
    int _writes = 0;
};

}  // namespace campfire
