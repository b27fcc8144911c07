#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class SurvivorsModel;

// Lights its notification mark while some unlocked survivor has no work.
class AssigmentNotificationChecker : public engine::di::View {
public:
    static void ReadFields(AssigmentNotificationChecker& c, const engine::ComponentFields& f);

    engine::SceneObject* notification = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Check();

    SurvivorsModel* _survivors = nullptr;
    engine::Subscription _unlocked, _assigned;
};

}  // namespace campfire
