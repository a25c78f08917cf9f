#include "converters/start/StartTag.h"

#include "converters/start/NumberText.h"

namespace start {

CStartTag::CStartTag(const std::wstring& propName, const std::wstring& description)
    : m_own(std::make_unique<KeyIdentity>(KeyIdentity{{propName, description}, {}})) {
    m_identity = m_own.get();
}

CStartTag::CStartTag(const CStartTag& other)
    : IPropGridItem(other),
      m_type(other.m_type),
      m_fileText(other.m_fileText),
      m_identity(other.m_identity),
      m_own(other.m_own ? std::make_unique<KeyIdentity>(*other.m_own) : nullptr),
      m_real(other.m_real),
      m_text(other.m_text) {
    if (m_own) m_identity = m_own.get();
}

CStartTag& CStartTag::operator=(const CStartTag& other) {
    if (this != &other) *this = CStartTag(other);
    return *this;
}

KeyIdentity& CStartTag::Own() {
    if (!m_own) {
        m_own = std::make_unique<KeyIdentity>(*m_identity);
        m_identity = m_own.get();
    }
    return *m_own;
}

bool CStartTag::AddVersionName(const std::wstring& version, const std::wstring& name) {
    return Own().names.Add(version, name);
}

void CStartTag::AddVersionNames(const KeyIdentity& named) {
    // Named twice by the same identity, a key would write nothing new.
    if (&named == m_identity) return;
    if (!m_own && m_identity->names.Empty()) {
        m_identity = &named;
        return;
    }
    Own().names.Add(named.names);
}

void CStartTag::Set(int value) {
    m_type = kInteger;
    m_real = value;
    char buffer[kNumberTextRoom];
    m_fileText.AssignAscii(IntChars(value, buffer));
    m_text.clear();
}

void CStartTag::Set(double value) {
    m_type = kReal;
    m_real = value;
    char buffer[kNumberTextRoom];
    m_fileText.AssignAscii(DoubleChars(value, buffer));
    m_text.clear();
}

void CStartTag::Set(const std::wstring& value) {
    m_type = kText;
    m_real = -1.0;
    if (&value != &m_text) m_text = value;
    m_fileText.Assign(m_text);
}

void CStartTag::Set(std::wstring&& value) {
    m_type = kText;
    m_real = -1.0;
    m_text = std::move(value);
    m_fileText.Assign(m_text);
}

const std::wstring& CStartTag::NumberText() const {
    static const std::wstring kNone = L"-1";
    switch (m_type) {
        case kInteger:
            m_text = IntToText(static_cast<int>(m_real));
            return m_text;
        case kReal:
            m_text = DoubleToText(m_real);
            return m_text;
        default:
            return kNone;
    }
}

bool CStartTag::Save(CIniEntries& section, const CStartVersion& target) const {
    if (!IsDefined() || !CheckVersion(target)) return true;
    std::wstring scratch;
    const std::wstring* own = OwnValue(target, scratch);
    section.Add(GetName(target), own != nullptr ? *own : GetStr());
    return true;
}

const std::wstring* CStartTag::OwnValue(const CStartVersion&, std::wstring&) const {
    return nullptr;
}

}  // namespace start
