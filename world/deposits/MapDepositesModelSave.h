/*
 * Nested records for saving the deposits: the save holds deposits, a deposit holds its resources.
 * Every record has a Visit that hands each field, under a fixed key, to whatever visitor it gets,
 * so one template sets both names and order.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "config/eResourceDeposit.h"
#include "core/saves/ASaveData.h"
#include "ui/enums/eResourceItem.h"

namespace campfire {

class DepositResourceSaveData {
public:
    eResourceItem ResourceType = eResourceItem::Undefined;
    std::int32_t ResourcesMax = 0;
    std::int32_t ResourcesCurrent = 0;

    template <class V>
    void Visit(V& v) {
        // The keys are independent of the member names: a member can be renamed freely, a key
        // cannot without changing what the visitor sees.
        v("type", ResourceType);
        v("max", ResourcesMax);
        v("cur", ResourcesCurrent);
    }
};

class DepositSaveData {
public:
    std::int32_t UniqID = 0;
    eResourceDeposit DepositType = eResourceDeposit::Undefined;
    std::int32_t DepositLevel = 1;
    std::vector<DepositResourceSaveData> Resources;
    float CooldownLeft = -1.f;  // -1: not cooling down
    std::int32_t ZoneIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("id", UniqID);
        v("type", DepositType);
        v("lvl", DepositLevel);
        v("resources", Resources);
        v("cd", CooldownLeft);
        v("zone", ZoneIndex);
    }
};

class MapDepositesModelSave : public ASaveData {
public:

    std::vector<DepositSaveData> Deposits;

    template <class V>
    void Visit(V& v) {
        v("deposites", Deposits);
        // The base class adds its own fields after the deposits.
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
