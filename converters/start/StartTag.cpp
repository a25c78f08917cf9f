#include "converters/start/StartTag.h"

#include "converters/start/NumberText.h"

namespace start {

CStartTag::CStartTag(const std::wstring& propName, const std::wstring& description)
    : m_labels(std::make_shared<const KeyLabels>(KeyLabels{propName, description})) {}

CStartTag::CStartTag(SharedLabels labels) : m_labels(std::move(labels)) {}

CStartTag::~CStartTag() = default;

bool CStartTag::AddVersionName(const std::wstring& version, const std::wstring& name) {
    return m_names.Add(version, name);
}

void CStartTag::Set(int value) {
    m_type = kInteger;
    m_real = value;
    m_text = IntToText(value);
    m_fileText.Assign(m_text);
}

void CStartTag::Set(double value) {
    m_type = kReal;
    m_real = value;
    m_text = DoubleToText(value);
    m_fileText.Assign(m_text);
}

void CStartTag::Set(const std::wstring& value) {
    m_type = kText;
    m_real = -1.0;
    if (&value != &m_text) m_text = value;
    m_fileText.Assign(m_text);
}

bool CStartTag::Save(CIniEntries& section, const CStartVersion& target) const {
    if (!IsDefined() || !CheckVersion(target)) return true;
    std::wstring scratch;
    const std::wstring* own = OwnValue(target, scratch);
    section.Add(GetName(target), own != nullptr ? *own : m_text);
    return true;
}

const std::wstring* CStartTag::OwnValue(const CStartVersion&, std::wstring&) const {
    return nullptr;
}

}  // namespace start
