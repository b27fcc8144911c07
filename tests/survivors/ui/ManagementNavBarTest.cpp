/*
 * Builds a navigation bar from a small in-memory template and checks that taps, tab selection and
 * the tutorial target reach the right objects. The component types are registered first, the
 * loader then turns the JSON into scene objects and links the bar to its children, and the test
 * raises button events directly without a booted game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/contexts/GameBindings.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSubsystems.h"
#include "survivors/ui/ManagementNavBar.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialButtonsHandler.h"

namespace campfire {
namespace {

// A template's bar over the two faces: its tabs raise the face tapped, and its tutorial button is
// the one a tutorial is pointed at.
TEST(ManagementNavBar, ATemplatesBarRaisesTheFaceTappedAndPointsItsTutorialAtItsButton) {
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR});
    GameBindings bindings;
    // Has to run before Instantiate, because the template names its components only by type
    // strings.
    RegisterGameSubsystems(bindings, rt.Components());
    // The bar's fields refer to children by path from the bar's own object, so "Survivors/Select"
    // is the Select child under Survivors. The first tab names no select object.
    auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"name": "Bar", "components": [
        {"type": "ManagementNavBar", "tab0Button": "Collection", "tab1Button": "Survivors", "tab1Select": "Survivors/Select",
         "tutorialButtonsHandler": "Tutorial", "tutorialButton": "Survivors"}],
      "children": [
        {"name": "Collection", "components": [{"type": "UIButtonComponent"}]},
        {"name": "Survivors", "components": [{"type": "UIButtonComponent"}], "children": [{"name": "Select", "components": []}]},
        {"name": "Tutorial", "components": [{"type": "TutorialButtonsHandler"}]}]})"));
    auto* o = engine::TemplateLoader::Instantiate(rt, engine::Template("Bar", document), &rt.Scenes().CreateObject("Holder"), nullptr);
    ASSERT_NE(o, nullptr);
    auto* bar = o->GetComponent<ManagementNavBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->tabs.size(), 2u);
    auto* survivors = bar->tabs[1].button;
    ASSERT_NE(survivors, nullptr);
    EXPECT_EQ(bar->tabs[1].tabType, eManagementTab::Survivors);

    // Declared before the subscription whose callback captures it by reference, so it outlives
    // that subscription.
    std::vector<eManagementTab> tapped;
    auto heard = bar->OnClickButton.Subscribe([&](eManagementTab t) { tapped.push_back(t); });
    bar->Init();
    bar->tabs[0].button->onClick.Raise();
    survivors->onClick.Raise();
    // Comparing the whole list checks order and count as well as the faces. A button hooked up
    // twice would leave four entries instead of two.
    EXPECT_EQ(tapped, (std::vector<eManagementTab>{eManagementTab::Collection, eManagementTab::Survivors}));
    bar->SetButtonActive(eManagementTab::Survivors);
    EXPECT_TRUE(bar->tabs[1].select->ActiveSelf());

    ASSERT_NE(bar->tutorialButtonsHandler, nullptr);
    // The empty target shows that loading the template does not point the tutorial anywhere.
    // SetTutorialButton does that.
    EXPECT_EQ(bar->tutorialButtonsHandler->Target(), nullptr);
    bar->SetTutorialButton();
    EXPECT_EQ(bar->tutorialButtonsHandler->Target(), survivors);
}

}  // namespace
}  // namespace campfire
