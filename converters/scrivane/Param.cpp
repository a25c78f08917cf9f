/*
 * Stores each value as text when it is set, so writing only joins strings. An empty value stands
 * for an unset option and is skipped by both writers.
 */
#include "converters/scrivane/Param.h"

#include <charconv>
#include <system_error>

namespace CPipe {

namespace {

// A value already between quotes (the trench name) gets no second pair; caller texts
// can hold no quote, so only such a value looks like this.
bool NeedsQuotes(const std::string& value) {
    if (value.size() < 2 || value.find(' ') == std::string::npos) return false;
    return !(value.front() == '"' && value.back() == '"');
}

}  // namespace

CParam::CParam(std::string_view option, std::string_view unit) : m_option(option), m_unit(unit) {}

void CParam::SetValue(const std::string& value) { m_value = value; }

void CParam::SetValue(int value) { m_value = std::to_string(value); }

void CParam::SetValue(double value) {
    // Room enough for a sign, twelve digits, a point and an exponent. Rounding to twelve digits
    // turns 0.1 + 0.2 into "0.3".
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    m_value.assign(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void CParam::Write(std::string& out) const {
    if (m_value.empty()) return;
    if (!m_option.empty()) out.append(" ").append(m_option);
    out += ' ';
    if (NeedsQuotes(m_value))
        out.append("\"").append(m_value).append("\"");
    else
        out += m_value;
    // The label follows a closing quote too: De 25 gives " -de 25mm".
    out += m_unit;
}

void CParamProp::SetValue(const std::string& value) {
    // Checked before storing, so a throw leaves the old value. The numeric setters skip this, as
    // their texts hold no separator.
    if (value.find_first_of(",=;") != std::string::npos)
        throw CPropertyValueError("the property " + Option() + " cannot hold \"" + value +
                                  "\": ',', '=' and ';' separate the pairs of its group");
    CParam::SetValue(value);
}

void CParamProp::Write(std::string& out) const {
    if (Value().empty()) return;
    // Every pair ends in a comma; the group's writer drops the last.
    out.append(Option()).append("=").append(Value()).append(Unit()).append(",");
}

}  // namespace CPipe
