/*
 * Waits for the upgrade signal and puts up a banner with the level it carries. The signal is
 * fetched at injection, listened to from Start and let go in OnDestroy; each banner is a child of
 * this object and removes itself when its time is over.
 */
#include "world/campfire/GameEffectsController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "world/campfire/CampfireUpgradeAnimation.h"
#include "world/facilities/ShowCampfireUpgradeAnimationSignal.h"

namespace campfire {

void GameEffectsController::ReadFields(GameEffectsController& c, const engine::ComponentFields& f) {
    f.Read("_campfireUpgradeTemplate", c._campfireUpgradeTemplate);
}

void GameEffectsController::Inject(engine::di::Injector& injector) { _signal = &injector.Get<ShowCampfireUpgradeAnimationSignal>(); }

void GameEffectsController::Start() {
    if (_signal) _listener = _signal->AddListener([this](const int& level) { ShowBanner(level); });
}

void GameEffectsController::OnDestroy() {
    // The handler captures this object, so it must not stay subscribed after the object is gone.
    _listener.Reset();
}

void GameEffectsController::ShowBanner(int level) {
    auto& runtime = Object().GetRuntime();
    engine::SceneObject* banner = nullptr;
    if (auto tmpl = runtime.GetAssets().LoadTemplate("Templates", _campfireUpgradeTemplate))
        banner = engine::TemplateLoader::Instantiate(runtime, *tmpl, &Object(), Object().GetScene());
    // Reached both when the template fails to load and when instantiating it yields nothing.
    if (!banner) {
        // Without the template the show goes on with a bare banner.
        engine::log::Warning("EFFECTS :: banner template \"" + _campfireUpgradeTemplate + "\" is missing; a plain banner is shown");
        banner = &runtime.Scenes().CreateObject("CampfireUpgradeBanner", &Object());
    }
    auto* animation = banner->GetComponent<CampfireUpgradeAnimation>();
    // The plain banner has no animation yet, and a template may lack one too; without it nothing
    // would show the level or end the banner.
    if (!animation) animation = &banner->AddComponent<CampfireUpgradeAnimation>();
    animation->Show(level);
}

}  // namespace campfire
