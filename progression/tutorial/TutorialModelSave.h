#pragma once

#include <vector>

#include "core/saves/ASaveData.h"
#include "base/enums/eTutorials.h"

namespace campfire {

// One completed tutorial.
class TutorialInfo {
public:
    eTutorials TutorialType = eTutorials::Undefined;

    template <class V>
    void Visit(V& v) {
        v("TutorialType", TutorialType);
    }
};

class TutorialModelSave : public ASaveData {
public:

    // The tutorial that started last; it stays when that tutorial completes.
    eTutorials LastActiveTutorial = eTutorials::Undefined;
    std::vector<TutorialInfo> CompletedTutorials;  // in completion order, no repeats
    bool IsCinematicFinished = false;
    bool DialogsDisabled = false;         // survivor dialogs play without their phrases
    bool IsSpeedUpPointerShowed = false;  // the processing speed-up hint was shown

    template <class V>
    void Visit(V& v) {
        v("active", LastActiveTutorial);
        v("fin", CompletedTutorials);
        v("cin_finish", IsCinematicFinished);
        v("dial_dis", DialogsDisabled);
        v("speed_up", IsSpeedUpPointerShowed);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
