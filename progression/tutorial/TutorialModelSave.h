#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/ASaveData.h"
#include "ui/enums/eTutorials.h"

namespace campfire {

// The tutorial's record: whether the opening cutscene was seen, the tutorials done and the one
// running.
class TutorialModelSave : public ASaveData {
public:

    bool IsCinematicFinished = false;
    std::vector<eTutorials> CompletedTutorials;
    eTutorials ActiveTutorial = eTutorials::Undefined;

    template <class V>
    void Visit(V& v) {
        v("cin", IsCinematicFinished);
        v("done", CompletedTutorials);
        v("act", ActiveTutorial);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
