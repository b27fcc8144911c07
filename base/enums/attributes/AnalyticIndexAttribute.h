#pragma once

namespace campfire {

// Index of a member in analytics reports.
struct AnalyticIndexAttribute {
    int Index = 0;
};

}  // namespace campfire
