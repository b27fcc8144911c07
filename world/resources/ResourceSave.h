/*
 * Holds the stored state of one resource; a fresh entry is locked, empty and raw.
 */
#pragma once

#include "config/eResourceSubtype.h"
#include "base/enums/eResourceItem.h"

namespace campfire {

// One resource in storage.
struct ResourceSave {
    eResourceItem Type = eResourceItem::Undefined;
    eResourceSubtype Subtype = eResourceSubtype::Raw;
    double Amount = 0;  // never below 0
    bool IsUnlocked = false;

    template <class V>
    void Visit(V& v) {
        // These keys name the stored values, so renaming one cuts existing saves off.
        v("type", Type);
        v("stype", Subtype);
        v("amt", Amount);
        v("unlock", IsUnlocked);
    }
};

}  // namespace campfire
