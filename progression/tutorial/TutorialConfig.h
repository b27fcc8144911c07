/*
 * Holds the template paths of the tutorial presentation as plain strings, filled from JSON by
 * ReadFields.
 */
#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "ui/components/ASingletonObject.h"

namespace campfire {

// The tutorial presentation's templates, by path ("Windows/TutorialShading").
class TutorialConfig : public ASingletonObject<TutorialConfig> {
public:
    std::string TutorialDialogLeft;
    std::string TutorialDialogRight;
    // Inside this class TutorialPointer and TutorialShading mean these path strings, not the
    // component classes of the same names.
    std::string TutorialPointer;
    std::string TutorialShading;
    std::string TutorialBottomShading;
    std::string SurvivorUpgradeInfo;
    std::string ScreenBlocker;

    // Each key equals its member's name, so a renamed key must change in the JSON too.
    void ReadFields(JsonFieldReader& r) {
        r.Read("TutorialDialogLeft", TutorialDialogLeft);
        r.Read("TutorialDialogRight", TutorialDialogRight);
        r.Read("TutorialPointer", TutorialPointer);
        r.Read("TutorialShading", TutorialShading);
        r.Read("TutorialBottomShading", TutorialBottomShading);
        r.Read("SurvivorUpgradeInfo", SurvivorUpgradeInfo);
        r.Read("ScreenBlocker", ScreenBlocker);
    }
};

}  // namespace campfire
