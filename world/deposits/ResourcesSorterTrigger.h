#pragma once

#include "engine/di/View.h"

namespace campfire {

class MapDepositesModel;
class MapFacilitiesModel;

// One frame after the map starts, when every deposit has registered, sorts them by the
// campfire's light.
class ResourcesSorterTrigger : public engine::di::View {
public:
    void TriggerModelSorting();
    int Sorts() const { return _sorts; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    MapFacilitiesModel* _facilities = nullptr;
    MapDepositesModel* _deposites = nullptr;
    int _sorts = 0;
};

}  // namespace campfire
