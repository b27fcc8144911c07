/*
 * Passes Execute on to the tutorial model, held by reference, so the model must outlive the
 * command.
 */
#include "progression/tutorial/FinishCinematicCommand.h"

#include "progression/tutorial/TutorialModel.h"

namespace campfire {

FinishCinematicCommand::FinishCinematicCommand(engine::di::Injector& injector)
    : _tutorial(injector.Get<TutorialModel>()) {}

void FinishCinematicCommand::Execute() { _tutorial.FinishCinematic(); }

}  // namespace campfire
