/*
 * Plays a tutorial in a booted test game by polling: each pass of one loop reads the tutorial's
 * state, then either taps for the current step or runs one frame. The game must already be running
 * the tutorial, since nothing here starts it. Taps run frames of their own, so a pass that tapped
 * goes straight back to the checks at the top. Progress is judged by the step pointer changing,
 * and a separate reader pulls the reported step numbers from the analytics file in the data
 * folder.
 */
#include "tests/harness/TutorialDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/saves/LocalSaveManagerService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialMarkerTap.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/windows/WindowsService.h"

namespace campfire::testing {

namespace {
// Stall time is summed from this step, not read from a clock, so neither a slow machine nor a
// paused game changes when a run gives up.
constexpr double kFrame = 1.0 / 60.0;

std::string Describe(ATutorialStep* step) { return TutorialMarkerTap::Describe(step); }
}  // namespace

// The exits are tested in order: completed, not running, `untilStep` reached, stalled.
// `stoppedAtStep` stays 0 on the first two.
TutorialDriver::Result TutorialDriver::Run(double stallSeconds, int untilStep) {
    Result result;
    auto& tutorials = _game.Model<TutorialModel>();
    auto& saves = _game.Model<LocalSaveManagerService>();
    auto& utils = _game.Model<TutorialUtilsModel>();
    auto& markers = _game.Model<TutorialMarkerRegistry>();
    // `acted` is the step already tapped for, so no step is tapped for twice; `watched` is the
    // step the stall time belongs to. Both are only compared, never dereferenced, so a step that
    // is gone does no harm here.
    ATutorialStep* acted = nullptr;
    ATutorialStep* watched = nullptr;
    double still = 0.0;
    while (true) {
        // Asked before the running tutorial is looked up: a completed one need not be current any
        // more and would otherwise be reported as not running.
        if (tutorials.IsTutorialCompleted(_tutorial)) {
            result.completed = true;
            return result;
        }
        ATutorial* running = tutorials.CurrentTutorial();
        if (!running || running->TutorialType() != _tutorial) {
            result.stoppedOn = "the tutorial is not running";
            return result;
        }
        ATutorialStep* step = running->CurrentStep();
        // Zero turns this exit off. At or past the step counts, because the frames inside a tap
        // can carry the tutorial beyond the exact index between two checks.
        if (untilStep > 0 && running->CurrentStepIndex() >= untilStep) {
            result.stoppedAtStep = running->CurrentStepIndex();
            result.stoppedOn = Describe(step);
            return result;
        }
        if (step != watched) {
            watched = step;
            still = 0.0;
        }
        // Counted once per pass: a pass that taps runs several frames but adds at most one.
        if (!saves.IsSaveBlocked()) ++result.framesWithSavesFree;
        if (step && step != acted) {
            if (dynamic_cast<DialogTutorialStep*>(step)) {
                DialogWindow* left = utils.LeftDialog();
                DialogWindow* right = utils.RightDialog();
                // Until a dialog is active the step stays unacted, so later passes try again while
                // frames run and stall time grows.
                if ((left && left->Object().ActiveInHierarchy()) || (right && right->Object().ActiveInHierarchy())) {
                    acted = step;
                    _game.Tap({270.f, 480.f});
                    _game.Tap({270.f, 480.f});
                    continue;
                }
            } else if (auto* click = dynamic_cast<ClickOnButtonStep*>(step)) {
                // Both the marker and a visible hand are required; a marker registered early is
                // not tapped before the hand shows.
                if (markers.Get(click->MarkerType()) && utils.Pointer() && utils.Pointer()->Object().ActiveInHierarchy()) {
                    acted = step;
                    result.taps.push_back(click->MarkerType());
                    // The hand shows where the finger goes: on an element of a canvas, its middle.
                    if (auto* marker = markers.Get(click->MarkerType()); marker->GetComponent<engine::RectTransform>()) {
                        const glm::vec3 target = utils.MarkerPointerPosition(*marker, false);
                        if (auto* hand = utils.Pointer()->GetComponent<engine::RectTransform>()) {
                            // A miss is recorded as a test failure but does not end the run; the
                            // marker is still tapped.
                            EXPECT_LT(glm::distance(hand->anchoredPosition, glm::vec2(target)), 2.f)
                                << "the hand points away from \"" << click->MarkerType() << "\"";
                        }
                    }
                    TapMarker(*markers.Get(click->MarkerType()));
                    continue;
                }
            }
        }
        // A box the tutorial's reward opens is the player's to open: no marker points there.
        // Its taps count towards the stall: a tap that never lands must not loop for ever.
        if (PlayLootBox()) {
            still += 3 * kFrame;
            continue;
        }
        // With the default 12 seconds this takes about 720 plain frames on one step.
        if (still > stallSeconds) {
            result.stoppedAtStep = running->CurrentStepIndex();
            result.stoppedOn = Describe(step);
            if (auto* click = dynamic_cast<ClickOnButtonStep*>(step)) result.markerThere = markers.Get(click->MarkerType()) != nullptr;
            result.handShown = utils.Pointer() && utils.Pointer()->Object().ActiveInHierarchy();
            return result;
        }
        _game.Frame();
        still += kFrame;
    }
}

// True means a tap was made and its frames have run; false leaves it to the caller to run a frame
// and ask again.
bool TutorialDriver::PlayLootBox() {
    auto& windows = _game.Model<WindowsService>();
    if (!windows.IsWindowOpened<GachaLootBoxWindow>()) return false;
    auto* box = dynamic_cast<GachaLootBoxWindow*>(windows.FindInstance("GachaLootBoxWindow"));
    if (!box) return false;
    // Card by card, each let land, then the grid; the close button once its panel has faded in.
    if (!box->IsAllCardsShown()) {
        if (!box->CanClick() || box->IsCardAnimationPlaying()) return false;
        _game.Tap({270.f, 420.f});
        return true;
    }
    // The panel must be fully opaque and taking raycasts before the button is tapped.
    if (!box->_closeButton || !box->_closePanel || box->_closePanel->alpha < 1.f || !box->_closePanel->blocksRaycasts) return false;
    _game.TapOn(box->_closeButton);
    return true;
}

void TutorialDriver::TapMarker(TutorialMarker& marker) { TutorialMarkerTap::Tap(_game, marker); }

// Steps come back in file order, repeats kept; a missing file gives an empty list.
std::vector<int> TutorialDriver::AnalyticsSteps() const {
    std::vector<int> out;
    std::ifstream in(_game.DataDir() / "analytics.jsonl");
    // The closing bracket makes the match exact: tutorial 1 does not pick up lines of tutorial 12.
    const std::string id = "[\"tutorial_id\"," + std::to_string(static_cast<int>(_tutorial)) + "]";
    for (std::string line; std::getline(in, line);) {
        if (line.find(R"("tutorial")") == std::string::npos || line.find(id) == std::string::npos) continue;
        const auto at = line.find(R"(["step_id",)");
        if (at == std::string::npos) continue;
        // 11 is the length of `["step_id",`, so parsing starts at the number and stops at the
        // first character after it: `["step_id",3]` gives 3.
        out.push_back(std::stoi(line.substr(at + 11)));
    }
    return out;
}

}  // namespace campfire::testing
