/*
 * Gives the point back to the handler that issued this record.
 */
#include "world/interactions/InteractionPointData.h"

#include "world/interactions/IInteractionsHandler.h"

namespace campfire {

void InteractionPointData::Release() const { _handler->ClearInteractionPoint(*this); }

}  // namespace campfire
