/*
 * Holds one recipe as plain data; ReadFields fills each member from the JSON field of the same
 * name, the ingredient list and the single output included.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json/JsonFieldReader.h"
#include "config/CraftResourceData.h"

namespace campfire {

// One recipe of a crafting facility. UnlockOrder 0 is free from the start.
struct CraftingReceiptJson {
    std::int32_t RecieptID = 0;
    std::string RecieptName;
    std::int32_t UnlockOrder = 0;
    double UnlockPrice = 0.0;
    float ProcessingTime = 0.f;
    std::vector<CraftResourceData> Input;
    CraftResourceData Output;

    void ReadFields(JsonFieldReader& r) {
        // The key carries the same spelling as the member; changing the string changes which field
        // is read.
        r.Read("RecieptID", RecieptID);
        r.Read("RecieptName", RecieptName);
        r.Read("UnlockOrder", UnlockOrder);
        r.Read("UnlockPrice", UnlockPrice);
        r.Read("ProcessingTime", ProcessingTime);
        r.Read("Input", Input);
        r.Read("Output", Output);
    }
};

}  // namespace campfire
