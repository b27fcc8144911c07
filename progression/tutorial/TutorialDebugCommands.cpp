/*
 * Registers console commands that drive missions, tutorials and the tutorial presentation by hand.
 * Each handler looks up the model it needs when the command is typed, calls it, and returns a line
 * of text for the console. The tutorial commands go through TutorialModel's public methods, so its
 * own refusals still apply; tutorial_show bypasses that model and puts the presentation on screen
 * through TutorialUtilsModel without starting a tutorial.
 */
#include "progression/tutorial/TutorialDebugCommands.h"

#include <exception>
#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "progression/missions/MissionsModel.h"
#include "progression/tutorial/DialogCharacterInfo.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/SettingsButton.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkers.h"

namespace campfire {

void TutorialDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The handlers run long after this call has returned, so they carry a copy of this pointer.
    // The injector must outlive the commands.
    engine::di::Injector* in = &injector;
    console.Register("mission_meet", "meets the running mission at once", [in](const std::vector<std::string>&) -> std::string {
        auto& missions = in->Get<MissionsModel>();
        if (!missions.ActiveMission()) return "no mission runs";
        missions.CompleteCurrentMissionByCheats();
        return "mission met";
    });
    console.Register("tutorials_complete", "[auto] completes every tutorial (auto: the first one only)",
                     [in](const std::vector<std::string>& args) -> std::string {
                         // Just the exact first word "auto" narrows the command; any other
                         // argument, or none, completes every tutorial.
                         const bool onlyAuto = !args.empty() && args[0] == "auto";
                         in->Get<TutorialModel>().CompleteAllTutorials(onlyAuto);
                         return onlyAuto ? "the first tutorial completed" : "every tutorial completed";
                     });
    console.Register("tutorial_end", "ends the running tutorial at once", [in](const std::vector<std::string>&) -> std::string {
        auto& tutorials = in->Get<TutorialModel>();
        // CompleteCurrentActiveTutorial returns silently when nothing runs, so the check is made
        // here to give the console an answer.
        if (!tutorials.IsAnyTutorialRunning()) return "no tutorial runs";
        tutorials.CompleteCurrentActiveTutorial();
        return "tutorial ended";
    });
    // The missions that start most tutorials may not be there: a tutorial can be asked for by number.
    console.Register("tutorial_start", "N starts tutorial N (1-11) when nothing runs and it is not completed",
                     [in](const std::vector<std::string>& args) -> std::string {
                         int id = 0;
                         try {
                             // std::stoi throws on text without a leading number and on values too
                             // large for an int. Both end as 0, which the range check turns into
                             // the usage line; "3" gives 3, and "12" parses but is refused.
                             id = args.empty() ? 0 : std::stoi(args[0]);
                         } catch (const std::exception&) {
                             id = 0;
                         }
                         if (id < 1 || id > 11) return "usage: tutorial_start 1..11";
                         auto& tutorials = in->Get<TutorialModel>();
                         tutorials.StartTutorial(static_cast<eTutorials>(id));
                         // StartTutorial returns nothing and may refuse (completed, another one
                         // running, no script), so the answer comes from asking which tutorial is
                         // active afterwards.
                         return tutorials.IsTutorialActive(static_cast<eTutorials>(id)) ? "tutorial started" : "the tutorial did not start";
                     });
    console.Register("tutorial_show", "dialog|lift shows the tutorial presentation", [in](const std::vector<std::string>& args) -> std::string {
        auto& utils = in->Get<TutorialUtilsModel>();
        const std::string what = args.empty() ? "dialog" : args[0];
        if (what == "dialog") {
            utils.ShowShading(true, false);
            utils.ShowLeftDialog("Our fire will not burn for long. Send someone to <font=\"Headline-Bold\"><color=#41FF22>gather wood</color></font>"
                                 " and keep it going!",
                                 true, DialogCharacterInfo(eDialogCharacterType::OldSurvivor, 0));
            return "dialog shown";
        }
        if (what == "lift") {
            auto* gear = in->Get<engine::Runtime>().Scenes().FindObjectOfType<SettingsButton>(false);
            // Checked before anything is shown, so a failed lookup leaves the screen as it was.
            if (!gear || !gear->button) return "no settings button on screen";
            auto& marker = TutorialMarkers::AddButtonMarker(gear->button->Object(), gear->button, "SettingsButton");
            utils.ShowShading(true, false);
            // The shading is already up; the marker's canvas, with the tutorial sorting order,
            // lifts the button above it. The pointer then takes its position from the same marker.
            marker.AddCanvas(false, TutorialMarker::kTutorialSortingOrder);
            utils.ShowPointer(utils.MarkerPointerPosition(marker, false), false, false, false);
            utils.ShowRightDialog("The <font=\"Headline-Bold\"><color=#41FF22>settings</color></font> are here.", false,
                                  DialogCharacterInfo(eDialogCharacterType::Survivor, 0));
            return "settings gear lifted";
        }
        return "usage: tutorial_show dialog|lift";
    });
}

}  // namespace campfire
