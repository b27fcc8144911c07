/*
 * Gives the assignment commands one shared way to raise income alerts, plus the horizontal places
 * where they appear.
 */
#pragma once

#include <string>

namespace campfire {

class AlertsModel;

// The income alerts of the assignment commands.
class SurvivorAssignAlerts {
public:
    // A move shows two alerts, 0.03 to either side of 0.5.
    static constexpr float kPositionDefault = 0.5f;
    static constexpr float kPositionIncoming = 0.53f;
    static constexpr float kPositionLeft = 0.47f;

    static void Gain(AlertsModel* alerts, const std::string& icon, double oldValue, double newValue, float position);
    static void Loss(AlertsModel* alerts, const std::string& icon, double oldValue, double newValue, float position);
};

}  // namespace campfire
