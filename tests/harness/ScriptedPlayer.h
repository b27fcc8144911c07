#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/enums/eResourceItem.h"
#include "base/enums/eTutorials.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace campfire {
class ATutorialStep;
class AWindowBase;
class CraftUpgrade;
class DialogWindow;
class Survivor;
class SurvivorAbilityItem;
class UIButtonComponent;
}  // namespace campfire

namespace campfire::testing {

class TestGame;

// A new player who reads the screen and acts only by taps: the consent screen's confirm, each
// tutorial's hand, each dialog closed a second after its text has typed out, and between the
// tutorials a fixed plan (missions, staffing, sales, purchases, the expedition's loot and boss).
// It reads the models to decide, never to act.
class ScriptedPlayer {
public:
    // The moments a new game is paced by; -1 while not met.
    struct Moments {
        double firstWood = -1, firstSale = -1, firstCampfireUpgrade = -1, secondSurvivorAtWork = -1;
        double firstNightZoneDamage = -1, firstFight = -1, expeditionOpen = -1, lateTutorialsDone = -1;
        double firstExpedition = -1, firstBossBeaten = -1;
        std::map<eTutorials, double> tutorialDone;
    };

    explicit ScriptedPlayer(TestGame& game) : _game(game) {}

    // One look and at most one act, then a frame.
    void Play();
    // Seconds of unscaled time since the game's first frame.
    double Now() const;
    // Every tutorial the game ships is done and the first boss is beaten.
    bool Finished() const;
    const Moments& Met() const { return _met; }
    // What went wrong: a tap that missed its target, a step that waited too long.
    const std::vector<std::string>& Faults() const { return _faults; }
    // The step the player is on and what it awaits, and since when.
    const std::string& Step() const { return _step; }
    double StepSince() const { return _stepSince; }

private:
    void PlayOnce();
    bool Ready() const;
    void Watch();
    bool PlayConsent();
    bool PlayDialog();
    bool PlayTutorial();
    bool PlayWindow(AWindowBase& window);
    bool PlayIsland();
    bool PlayManagement(AWindowBase& window);
    bool PlayStorage(AWindowBase& window);
    bool PlayUpgradePopup(AWindowBase& window);
    bool PlayUpgradesWindow(AWindowBase& window);
    bool PlaySurvivorUpgrade(AWindowBase& window, const Survivor* survivor, const std::vector<SurvivorAbilityItem*>& lines, UIButtonComponent* close);
    bool PlaySurvivors(AWindowBase& window);
    bool MissionWantsLevels() const;
    bool PlayExpedition(AWindowBase& window);
    bool PlayLootBox();
    bool CloseWindow(AWindowBase& window);
    bool ClaimNow() const;
    eResourceItem MissionResource() const;
    int Workers(eResourceItem resource) const;
    // The taps: each checks that its button took the click.
    bool Press(UIButtonComponent* button, const std::string& what, double settle = 0.3);
    bool Usable(const UIButtonComponent* button) const;
    std::string CoverOf(const UIButtonComponent& button);
    bool ScrollTo(const UIButtonComponent& button);
    void Await(const std::string& step);
    const CraftUpgrade* NextCampfireNode() const;
    const CraftUpgrade* SavingFor() const;
    const CraftUpgrade* AffordableNode() const;

    TestGame& _game;
    Moments _met;
    std::vector<std::string> _faults;
    std::string _step;
    double _stepSince = 0;
    // A dialog's text done typing, at that time.
    DialogWindow* _dialog = nullptr;
    double _typedAt = -1;
    AWindowBase* _topWindow = nullptr;
    double _topSince = 0;
    ATutorialStep* _tapped = nullptr;
    double _tappedAt = 0;
    double _nextLook = 0, _nextGo = 0, _nextCampfireTap = 0, _nextTrip = 0, _nextSoulTap = 0, _nextCard = 0;
    bool _consentBehind = false;
    int _frames = 0;
    double _coinsBefore = 0, _coinsAtLevelUp = -1;
};

}  // namespace campfire::testing
