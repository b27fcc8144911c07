/*
 * Answers a restore request with a single log line naming the offer by its id; a null offer is
 * allowed and logged as "no offer".
 */
#include "shop/purchases/RestoreShopOfferCommand.h"

#include <string>

#include "engine/log/Log.h"
#include "shop/offers/ShopOffer.h"

namespace campfire {

RestoreShopOfferCommand::RestoreShopOfferCommand(engine::di::Injector&, ShopOffer* const& offer) : _offer(offer) {}

void RestoreShopOfferCommand::Execute() {
    engine::log::Info("SHOP :: nothing to restore for " + (_offer ? _offer->Id() : std::string("no offer")) +
                      ": no offer is bought from a store");
}

}  // namespace campfire
