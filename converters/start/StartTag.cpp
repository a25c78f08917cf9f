#include "converters/start/StartTag.h"

#include <cmath>
#include <limits>

#include "converters/start/IniWriter.h"
#include "converters/start/KeyNameLines.h"
#include "converters/start/NumberText.h"

namespace start {

namespace {

// Truncation toward zero; a value beyond the int range, or not a number, keeps -1.
int Truncated(double value) {
    if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max()))) return -1;
    return static_cast<int>(value);
}

}  // namespace

CStartTag::CStartTag(const std::wstring& propName, const std::wstring& description)
    : m_labels(std::make_shared<const KeyLabels>(KeyLabels{propName, description})) {}

CStartTag::CStartTag(SharedLabels labels) : m_labels(std::move(labels)) {}

CStartTag::~CStartTag() = default;

bool CStartTag::AddVersionName(const std::wstring& version, const std::wstring& name) {
    return m_names.Add(version, name);
}

void CStartTag::Set(int value) {
    m_type = kInteger;
    m_int = value;
    m_real = value;
    m_text = std::to_wstring(value);
}

void CStartTag::Set(double value) {
    m_type = kReal;
    m_real = value;
    m_int = Truncated(value);
    m_text = DoubleToText(value);
}

void CStartTag::Set(const std::wstring& value) {
    m_type = kText;
    m_int = -1;
    m_real = -1.0;
    if (&value != &m_text) m_text = value;
}

bool CStartTag::Save(CIniEntries& section, const CStartVersion& target) const {
    if (!IsDefined() || !CheckVersion(target)) return true;
    std::wstring scratch;
    section.Add(GetName(target), GetValue(target, scratch));
    return true;
}

void CStartTag::Write(CIniWriter& writer, KeyNameLines& names, const CStartVersion& target) const {
    if (!IsDefined()) return;
    const CLineStart* name = names.For(m_names);
    if (name == nullptr) return;
    std::wstring scratch;
    writer.AddAfter(*name, GetValue(target, scratch));
}

const std::wstring& CStartTag::GetValue(const CStartVersion&, std::wstring&) const {
    return m_text;
}

}  // namespace start
