/*
 * Writes the record list as one run of numbers separated by spaces and parses it back. The stream
 * is the record count, then per record its item count, its kind and its items, each a type code
 * followed by its values. One record of kind 4 holding the 2D point (1, 2) becomes "1 1 4 3 1 2 ".
 * Counts come ahead of what they count, so the parser holds each against the remaining text before
 * it allocates. The parsed list replaces the caller's only after the end of the text has been
 * checked.
 */
#include "geometry/dump/imp/DumpText.h"

#include <charconv>
#include <cstdint>

namespace kest::geometry {

namespace {

void appendReal(std::string& out, double value) {
    char buffer[64];
    for (int digits = 16;; ++digits) {
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                           std::chars_format::general, digits);
        double back = 0.0;
        std::from_chars(buffer, written.ptr, back);
        // 17 digits always read back; NaN never compares equal to itself.
        if (back == value || digits == 17 || value != value) {
            out.append(buffer, written.ptr);
            break;
        }
    }
    out += ' ';
}

void appendInteger(std::string& out, std::int64_t value) {
    out += std::to_string(value);
    out += ' ';
}

void appendItem(std::string& out, const CGeometryItem& item) {
    // The code goes first because parseItem needs it to know how many values follow.
    appendInteger(out, item.code());
    switch (item.code()) {
        case CGeometryItem::kBool:
            appendInteger(out, item.flag() ? 1 : 0);
            break;
        case CGeometryItem::kInt:
            appendInteger(out, item.integer());
            break;
        case CGeometryItem::kReal:
            appendReal(out, item.real());
            break;
        case CGeometryItem::kPoint2d:
            appendReal(out, item.point2d().x);
            appendReal(out, item.point2d().y);
            break;
        case CGeometryItem::kPoint3d:
            appendReal(out, item.point3d().x);
            appendReal(out, item.point3d().y);
            appendReal(out, item.point3d().z);
            break;
        case CGeometryItem::kVector2d:
            appendReal(out, item.vector2d().x);
            appendReal(out, item.vector2d().y);
            break;
        case CGeometryItem::kVector3d:
            appendReal(out, item.vector3d().x);
            appendReal(out, item.vector3d().y);
            appendReal(out, item.vector3d().z);
            break;
    }
}

// A fixed set, unlike std::isspace, which depends on the locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A cursor over the text that hands out one token at a time. It keeps only a view, so the text
// must outlive it. A token is used up even when it is refused, so after a false answer the parse
// has to be given up.
class Tokens {
public:
    explicit Tokens(std::string_view text) : m_text(text) {}

    bool integer(std::int32_t& value) { return number(value); }
    bool real(double& value) { return number(value); }
    bool flag(bool& value) {
        const std::string_view token = next();
        // Only the two exact spellings pass; 2 or 01 is refused.
        if (token != "0" && token != "1") return false;
        value = token == "1";
        return true;
    }
    // A count of elements of at least `tokensEach` tokens each that the rest could hold.
    bool count(std::size_t tokensEach, std::size_t& value) {
        std::int32_t read = 0;
        if (!integer(read) || read < 0) return false;
        // A token takes a character and a separator, the last one perhaps none.
        const std::size_t tokensLeft = (m_text.size() - m_next + 1) / 2;
        // In "1 0 5 " five characters remain after the first token, room for (5 + 1) / 2 = 3
        // tokens and so for one record of 2 tokens; a count of 2 would be refused there.
        if (static_cast<std::size_t>(read) > tokensLeft / tokensEach) return false;
        value = static_cast<std::size_t>(read);
        return true;
    }
    // Only white space left, and at least one character of it: the writer ends every token
    // with a space, so a file cut inside its last number is caught.
    bool atEnd() {
        if (m_next == m_text.size()) return false;
        skipSpace();
        return m_next == m_text.size();
    }

private:
    void skipSpace() {
        while (m_next < m_text.size() && isSpace(m_text[m_next])) ++m_next;
    }
    std::string_view next() {
        skipSpace();
        const std::size_t start = m_next;
        while (m_next < m_text.size() && !isSpace(m_text[m_next])) ++m_next;
        return m_text.substr(start, m_next - start);
    }
    template <class T>
    bool number(T& value) {
        const std::string_view token = next();
        const char* end = token.data() + token.size();
        const auto [stop, error] = std::from_chars(token.data(), end, value);
        // The whole token must be used up: 12x and, for an integer, 2.5 are refused, and so is a
        // number outside the type's range.
        return !token.empty() && error == std::errc() && stop == end;
    }

    std::string_view m_text;
    std::size_t m_next = 0;
};

bool parseItem(Tokens& tokens, CGeometryItem& item) {
    std::int32_t code = 0;
    if (!tokens.integer(code)) return false;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    switch (code) {
        case CGeometryItem::kBool: {
            bool value = false;
            if (!tokens.flag(value)) return false;
            item.set(value);
            return true;
        }
        case CGeometryItem::kInt: {
            std::int32_t value = 0;
            if (!tokens.integer(value)) return false;
            item.set(value);
            return true;
        }
        case CGeometryItem::kReal:
            if (!tokens.real(x)) return false;
            item.set(x);
            return true;
        case CGeometryItem::kPoint2d:
        case CGeometryItem::kVector2d:
            if (!tokens.real(x) || !tokens.real(y)) return false;
            // Points and vectors look alike in the text, so the code decides which type the item
            // gets.
            if (code == CGeometryItem::kPoint2d) {
                item.set(CPoint2d(x, y));
            } else {
                item.set(CVector2d(x, y));
            }
            return true;
        case CGeometryItem::kPoint3d:
        case CGeometryItem::kVector3d:
            if (!tokens.real(x) || !tokens.real(y) || !tokens.real(z)) return false;
            if (code == CGeometryItem::kPoint3d) {
                item.set(CPoint3d(x, y, z));
            } else {
                item.set(CVector3d(x, y, z));
            }
            return true;
        default:
            return false;
    }
}

bool parseRecord(Tokens& tokens, CGeometryRecord& record) {
    std::size_t count = 0;
    // Every item is a code and at least one value token.
    if (!tokens.count(2, count) || !tokens.integer(record.kind)) return false;
    // Any integer passes as a kind at this stage.
    record.items.resize(count);
    for (CGeometryItem& item : record.items) {
        if (!parseItem(tokens, item)) return false;
    }
    return true;
}

}  // namespace

// An empty list gives "0 ", which ParseDump reads back as an empty list.
std::string FormatDump(const std::vector<CGeometryRecord>& records) {
    std::string out;
    appendInteger(out, static_cast<std::int64_t>(records.size()));
    for (const CGeometryRecord& record : records) {
        appendInteger(out, static_cast<std::int64_t>(record.items.size()));
        appendInteger(out, record.kind);
        for (const CGeometryItem& item : record.items) appendItem(out, item);
    }
    return out;
}

bool ParseDump(std::string_view text, std::vector<CGeometryRecord>& records) {
    Tokens tokens(text);
    std::size_t count = 0;
    // Every record is an item count and a kind.
    if (!tokens.count(2, count)) return false;
    std::vector<CGeometryRecord> parsed(count);
    for (CGeometryRecord& record : parsed) {
        if (!parseRecord(tokens, record)) return false;
    }
    if (!tokens.atEnd()) return false;
    records = std::move(parsed);
    return true;
}

}  // namespace kest::geometry
