#pragma once

#include "base/enums/eResourceItem.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the management window; the focus resource's row bounces when it opens.
class ManagementWindowRequest : public AWindowRequest {
public:
    eResourceItem FocusResource = eResourceItem::Undefined;
};

}  // namespace campfire
