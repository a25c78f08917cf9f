/*
 * Builds JSON from the inside out as plain strings: Text and Number turn a value into a finished
 * piece, and Array, Point, Vector and Object join pieces with commas. The joiners add no quotes to
 * items or member values, so a string must go through Text first.
 */
#pragma once
// Just enough JSON to hand expected values to the independent reader's script.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/ge/Point3d.h"

namespace dbtest::json {

inline std::string Text(const std::wstring& text) {
    std::string out = "\"";
    for (const char ch : platform::WideToUtf8(text)) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

inline std::string Number(double value) { return platform::db::FormatReal(value); }
// A plain int matches both overloads equally well and does not compile; convert it first.
inline std::string Number(long long value) { return std::to_string(value); }

inline std::string Array(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out + "]";
}

inline std::string Point(const AcGePoint3d& p) {
    return Array({Number(p.x), Number(p.y), Number(p.z)});
}
inline std::string Vector(const AcGeVector3d& v) {
    return Array({Number(v.x), Number(v.y), Number(v.z)});
}

inline std::string Object(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i)
        out +=
            (i ? "," : "") + Text(platform::Utf8ToWide(members[i].first)) + ":" + members[i].second;
    return out + "}";
}

}  // namespace dbtest::json
