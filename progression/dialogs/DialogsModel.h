#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ATutorialStep;
class SurvivorsDialogsConfig;

// The short scene of a freed survivor: the camera flies to him, his unlock plays, then he and
// the main survivor speak in bubbles the player taps through. Runs its steps one by one.
class DialogsModel {
public:
    explicit DialogsModel(engine::di::Injector& injector);
    ~DialogsModel();

    void StartDialog(int survivorId);
    bool IsDialogActive() const { return _isDialogActive; }

    engine::Event<int> OnDialogCompleted;

private:
    void CheckNextStep();
    void CompleteDialog();

    engine::di::Injector& _injector;
    const SurvivorsDialogsConfig* _config = nullptr;
    std::vector<std::unique_ptr<ATutorialStep>> _steps;
    std::unique_ptr<ATutorialStep> _current;
    // Steps that finished inside their own call wait here until it returns.
    std::vector<std::unique_ptr<ATutorialStep>> _done;
    int _survivorId = 0;
    bool _isDialogActive = false;
    bool _running = false;
};

}  // namespace campfire
