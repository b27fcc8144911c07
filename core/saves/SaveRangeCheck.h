#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums/EnumInfo.h"

namespace campfire {

// Brings the values of one save record into the ranges its configuration allows (levels within
// the configured levels, ids among the configured ids, amounts within capacity and never
// negative, times finite and not negative), each to the nearest sane value, and logs what it
// changed once for the document. A model runs one right after loading its record: the
// configuration is there by then, while the save preload runs before it.
class SaveRangeCheck {
public:
    explicit SaveRangeCheck(std::string document) : _document(std::move(document)) {}
    ~SaveRangeCheck() { Report(); }
    SaveRangeCheck(const SaveRangeCheck&) = delete;
    SaveRangeCheck& operator=(const SaveRangeCheck&) = delete;

    // An integer brought into [lo, hi] (lo wins when the range is empty).
    template <class I>
    void Within(std::string_view key, I& value, std::int64_t lo, std::int64_t hi) {
        const std::int64_t v = static_cast<std::int64_t>(value);
        const std::int64_t fixed = v > hi ? hi : v;
        const std::int64_t sane = fixed < lo ? lo : fixed;
        if (sane != v) {
            Fix(key, std::to_string(v), std::to_string(sane));
            value = static_cast<I>(sane);
        }
    }
    template <class I>
    void AtLeast(std::string_view key, I& value, std::int64_t lo) {
        Within(key, value, lo, std::numeric_limits<std::int64_t>::max());
    }

    // A count or amount in [0, capacity]; NaN counts as 0.
    template <class F>
    void Amount(std::string_view key, F& value, double capacity = std::numeric_limits<double>::max()) {
        const double v = static_cast<double>(value);
        const double cap = std::min(std::isnan(capacity) || capacity < 0 ? 0.0 : capacity,
                                    static_cast<double>(std::numeric_limits<F>::max()));
        const double sane = std::isnan(v) || v < 0 ? 0.0 : std::min(v, cap);
        if (!(sane == v)) {
            Fix(key, Text(v), Text(sane));
            value = static_cast<F>(sane);
        }
    }

    // A time in seconds: finite and not negative (NaN and -infinity become 0, +infinity the
    // longest sane time).
    template <class F>
    void Time(std::string_view key, F& value, double longest = 365.0 * 24 * 3600) {
        const double v = static_cast<double>(value);
        const double sane = std::isnan(v) || v < 0 ? 0.0 : std::min(v, longest);
        if (!(sane == v)) {
            Fix(key, Text(v), Text(sane));
            value = static_cast<F>(sane);
        }
    }

    // Any finite number; NaN and the infinities become 0.
    template <class F>
    void Finite(std::string_view key, F& value) {
        if (std::isfinite(value)) return;
        Fix(key, Text(static_cast<double>(value)), "0");
        value = 0;
    }

    // Entries of an id list that are negative are no id at all and are left out.
    template <class I>
    void Ids(std::string_view key, std::vector<I>& ids) {
        std::erase_if(ids, [&](I id) {
            if (id >= 0) return false;
            LeftOut(key, std::to_string(id));
            return true;
        });
    }

    // A stored count of a currency or resource: whole units are earned one at a time, so beyond
    // the largest whole number a double holds exactly no count can have been reached.
    static constexpr double kLargestCount = 9007199254740992.0;  // 2^53
    template <class F>
    void Count(std::string_view key, F& value) {
        Amount(key, value, kLargestCount);
    }

    // An enumeration value among its named members, else `fallback`.
    template <ReflectedEnum E>
    void Member(std::string_view key, E& value, E fallback) {
        const auto v = static_cast<std::int64_t>(value);
        for (const auto& e : EnumInfo<E>::Entries())
            if (e.value == v) return;
        Fix(key, std::to_string(v), std::to_string(static_cast<std::int64_t>(fallback)));
        value = fallback;
    }

    // An entry with no sane value at all, left out of the record.
    void LeftOut(std::string_view key, const std::string& was) { Fix(key, was, "left out"); }

    // Anything else the record's model corrects itself.
    void Fix(std::string_view key, const std::string& was, const std::string& now);

    bool Changed() const { return _count > 0; }
    // Logs the corrections once (later calls do nothing); true when there were any.
    bool Report();

    // A number as the log shows it (NaN, Infinity, shortest form otherwise).
    static std::string Text(double v);

private:
    std::string _document;
    std::vector<std::string> _fixes;  // the first few, for the log line
    int _count = 0;
    bool _reported = false;
};

}  // namespace campfire
