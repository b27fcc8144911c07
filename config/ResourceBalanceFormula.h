#pragma once

#include "config/BalanceFormula.h"
#include "base/enums/eResourceItem.h"

namespace campfire {

// A formula for one resource (a deposit's capacity of it).
class ResourceBalanceFormula : public BalanceFormula {
public:
    eResourceItem Resource = eResourceItem::Undefined;

    void ReadFields(JsonFieldReader& r);
};

}  // namespace campfire
