/*
 * One pass over the raw text keeps the open brackets on a stack and counts the commas of each open
 * array, without judging the part it passes over. When a comma shows that an entry too many
 * follows, the strict recursive readers go through the rest of that array and find its ']'. The
 * text up to the comma is copied and the tail skipped. Each reader takes an index and returns the
 * one after what it read, or kNo, which its callers pass up at once, so one doubtful tail ends the
 * whole trim.
 */
#include "core/saves/SaveArrayTrim.h"

namespace campfire {
namespace {

constexpr std::size_t kNo = std::string_view::npos;

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipSpace(std::string_view t, std::size_t i) {
    while (i < t.size() && Space(t[i])) ++i;
    return i;
}

// The end of the plain string starting at t[i] == '"'; kNo for what only the parser may judge.
std::size_t PlainString(std::string_view t, std::size_t i) {
    for (++i; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '"') return i + 1;
        // Raw control characters are not legal in a JSON string, and bytes from 0x80 on would need
        // a UTF-8 check, which is left to the parser. The unsigned cast keeps those bytes from
        // turning negative where char is signed.
        if (c < 0x20 || c >= 0x80) return kNo;
        if (c == '\\') {
            if (++i >= t.size()) return kNo;
            switch (t[i]) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
                default: return kNo;
            }
        }
    }
    return kNo;
}

// A number the parser reads without overflow: at most 200 integer digits, an exponent below 100.
std::size_t SafeNumber(std::string_view t, std::size_t i) {
    if (i < t.size() && t[i] == '-') ++i;
    if (i >= t.size() || !Digit(t[i])) return kNo;
    const std::size_t first = i;
    // JSON allows no digit after a leading zero. For "01" the end lies before the 1, and the
    // caller refuses the text because neither a comma nor a closing bracket follows.
    if (t[i] == '0') {
        ++i;
    } else {
        while (i < t.size() && Digit(t[i])) ++i;
    }
    // 200 digits stay below 1e200 and the exponent adds at most 99, so the value stays below
    // 1e299, under the largest double of about 1.8e308.
    if (i - first > 200) return kNo;
    if (i < t.size() && t[i] == '.') {
        if (++i >= t.size() || !Digit(t[i])) return kNo;
        while (i < t.size() && Digit(t[i])) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t digits = i;
        while (i < t.size() && Digit(t[i])) ++i;
        if (i == digits || i - digits > 2) return kNo;
    }
    return i;
}

std::size_t Value(std::string_view t, std::size_t i, int depth, int maxDepth);

// The end of the container opening at t[i]; `depth` counts it.
std::size_t Container(std::string_view t, std::size_t i, int depth, int maxDepth) {
    // Checked before anything is read, so the limit also bounds the recursion between Container
    // and Value.
    if (depth > maxDepth) return kNo;
    const bool object = t[i] == '{';
    const char close = object ? '}' : ']';
    i = SkipSpace(t, i + 1);
    // An empty container is accepted only at this point. After a comma the loop demands another
    // key or value, so "[1,]" gives kNo.
    if (i < t.size() && t[i] == close) return i + 1;
    for (;;) {
        if (object) {
            if (i >= t.size() || t[i] != '"') return kNo;
            if ((i = PlainString(t, i)) == kNo) return kNo;
            i = SkipSpace(t, i);
            if (i >= t.size() || t[i] != ':') return kNo;
            i = SkipSpace(t, i + 1);
        }
        if ((i = Value(t, i, depth, maxDepth)) == kNo) return kNo;
        i = SkipSpace(t, i);
        if (i >= t.size()) return kNo;
        if (t[i] == close) return i + 1;
        if (t[i] != ',') return kNo;
        i = SkipSpace(t, i + 1);
    }
}

std::size_t Value(std::string_view t, std::size_t i, int depth, int maxDepth) {
    if (i >= t.size()) return kNo;
    switch (t[i]) {
        case '{': case '[': return Container(t, i, depth + 1, maxDepth);
        case '"': return PlainString(t, i);
        // substr stops at the end of the text, so a literal cut short, such as "tr", compares
        // unequal instead of reading past it.
        case 't': return t.substr(i, 4) == "true" ? i + 4 : kNo;
        case 'f': return t.substr(i, 5) == "false" ? i + 5 : kNo;
        case 'n': return t.substr(i, 4) == "null" ? i + 4 : kNo;
        default: return SafeNumber(t, i);
    }
}

struct Tail {
    std::size_t close;    // the array's ']'
    std::size_t entries;  // after the comma it starts at
};

// From the comma before an array's next entry to its ']': one or more ", value".
std::optional<Tail> ReadTail(std::string_view t, std::size_t i, int depth, int maxDepth) {
    Tail tail{kNo, 0};
    while (i < t.size() && t[i] == ',') {
        i = SkipSpace(t, i + 1);
        if ((i = Value(t, i, depth, maxDepth)) == kNo) return std::nullopt;
        ++tail.entries;
        i = SkipSpace(t, i);
    }
    if (i >= t.size() || t[i] != ']') return std::nullopt;
    tail.close = i;
    return tail;
}

}  // namespace

std::optional<SaveArrayTrim::Result> SaveArrayTrim::Trim(std::string_view text, std::size_t maxEntries, int maxDepth) {
    struct Frame {
        bool array;
        std::size_t commas;
        std::string_view key;
    };
    std::vector<Frame> open;
    Result result;
    // Everything before this index is already in result.text or was cut away; it only moves
    // forward, so cuts in several arrays join up in order.
    std::size_t copied = 0;
    std::string_view lastString;
    char previous = 0;  // the last character outside strings, comments and white space
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (Space(c)) continue;
        if (c == '"') {
            const std::size_t start = i;
            // An escape skips the character after it, so an escaped quote does not end the string,
            // and brackets or commas inside strings are never counted.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            lastString = text.substr(start + 1, i - start - 1);
            previous = '"';
            continue;
        }
        // The game writes no comments; where a comment ends is the parser's to say.
        if (c == '/') return std::nullopt;
        if (c == '[' || c == '{') {
            // Only a container that follows ':' inside an object has a key. For one inside an
            // array, lastString would be some earlier, unrelated string, so its key stays empty.
            const bool member = previous == ':' && !open.empty() && !open.back().array;
            open.push_back({c == '[', 0, member ? lastString : std::string_view()});
        } else if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
        } else if (c == ',' && !open.empty() && open.back().array && ++open.back().commas == maxEntries) {
            // With maxEntries 3, "[1,2,3,4,5]" gets here at its third comma: the tail ",4,5"
            // counts 2 entries, the cut records 3 + 2 = 5, and the text becomes "[1,2,3]". The
            // stack size is the depth of this array, itself included, so values in the tail are
            // held to the same nesting limit.
            const auto tail = ReadTail(text, i, static_cast<int>(open.size()), maxDepth);
            // Cuts already made in other arrays are given up as well: the caller gets a fully
            // trimmed text or none.
            if (!tail) return std::nullopt;
            result.text.append(text.substr(copied, i - copied));
            copied = tail->close;
            result.cuts.push_back({std::string(open.back().key), maxEntries + tail->entries});
            i = tail->close - 1;  // the ']' closes the array next
            previous = ',';
            continue;
        }
        previous = c;
    }
    if (result.cuts.empty()) return std::nullopt;
    result.text.append(text.substr(copied));
    return result;
}

}  // namespace campfire
