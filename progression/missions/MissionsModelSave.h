#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/ASaveData.h"

namespace campfire {

// A mission's progress toward its target.
class MissionParameters {
public:
    float TargetValue = 0.0f;
    float CurrentValue = 0.0f;
    bool IsCompleted = false;  // the completion was already recorded
    // Rebuilt by the kind at every start and load; not stored.
    std::string Description;
    std::string Icon;

    template <class V>
    void Visit(V& v) {
        v("target", TargetValue);
        v("current", CurrentValue);
        v("complete", IsCompleted);
    }
};

// Kept in every mission record; no kind of mission uses it yet.
class UniqueMissionValues {
public:
    std::int32_t UniqueId = 0;
    float UniqueValue = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("id", UniqueId);
        v("value", UniqueValue);
    }
};

// The mission started and not yet claimed.
class MissionSave {
public:
    std::int32_t Id = 0;
    std::int32_t MissionType = 0;  // the kind when it started
    ::campfire::MissionParameters MissionParameters;
    UniqueMissionValues UniqueValues;

    template <class V>
    void Visit(V& v) {
        v("id", Id);
        v("type", MissionType);
        v("params", MissionParameters);
        v("uniq_values", UniqueValues);
    }
};

// The current map's list of missions and how far the player got through it.
class MissionsSequence {
public:
    bool IsCompleted = false;
    std::int32_t MissionsNumber = 0;
    std::vector<std::int32_t> MissionsList;           // not yet started, in list order
    std::vector<std::int32_t> CompletedMissionsList;  // claimed, in claim order

    bool IsEmpty() const { return MissionsList.empty(); }
    void CheckComplete() { IsCompleted = static_cast<std::int32_t>(CompletedMissionsList.size()) == MissionsNumber; }

    template <class V>
    void Visit(V& v) {
        v("is_comp", IsCompleted);
        v("number", MissionsNumber);
        v("missions", MissionsList);
        v("comp_missions", CompletedMissionsList);
    }
};

class MissionsModelSave : public ASaveData {
public:

    std::shared_ptr<MissionSave> CurrentMission;  // null: none running
    std::shared_ptr<MissionsSequence> Sequence;   // null until the map's list is first built

    template <class V>
    void Visit(V& v) {
        v("cur_miss", CurrentMission);
        v("seq", Sequence);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
