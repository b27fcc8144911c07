#pragma once

namespace campfire {

// Index of a member among the push notifications.
struct PushNotificationIndexAttribute {
    int Index = 0;
};

}  // namespace campfire
