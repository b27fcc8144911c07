#pragma once

#include "base/enums/eResourceItem.h"
#include "config/eUnitStats.h"

namespace campfire {

class BasicResourceDeposit;
class IUnitData;
class MobileResourceDeposit;
class StorageFacility;
struct UnitAiVariables;

// The reads the gathering tasks share: what the unit heads for, its assignment and stats.
class GatheringTargets {
public:
    static BasicResourceDeposit* DepositView(const IUnitData& data);
    static MobileResourceDeposit* MobileDeposit(const IUnitData& data);
    static StorageFacility* StorageView(const IUnitData& data);
    static eResourceItem AssignedResource(const IUnitData& data);
    static float StatCurrent(const IUnitData& data, eUnitStats stat);
    static int CarriedCount(const IUnitData& data);
    static eResourceItem CarriedResource(const IUnitData& data);
    static float DeltaTime(const IUnitData& data);
    // Gives the held stand point back to its owner and forgets it.
    static void ReleaseHeldPoint(UnitAiVariables& vars);
};

}  // namespace campfire
