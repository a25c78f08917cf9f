/*
 * Keeps a key's value in compact form and allocates a text or an identity of its own only when one
 * is needed. Setters store the value first and then bring a kept text into line, and GetStr falls
 * back on MadeText when no usable text is kept. A shared identity is copied before the key adds
 * names to it. Whenever the key owns an identity, m_identity must point at that one.
 */
#include "converters/start/StartTag.h"

namespace start {

CStartTag::CStartTag(const std::wstring& propName, const std::wstring& description)
    : m_owned(std::make_unique<Owned>()) {
    m_identity = &m_owned->identity.emplace(KeyIdentity{{propName, description}, {}});
}

void CStartTag::CopyOwnedOf(const CStartTag& other) {
    m_owned = std::make_unique<Owned>(*other.m_owned);
    // The copy constructor took over the source's pointer, which may lead into the source's own
    // identity. Without this step it would dangle once the source is gone.
    if (m_owned->identity) m_identity = &*m_owned->identity;
}

CStartTag& CStartTag::AssignOwned(const CStartTag& other) {
    if (this != &other) *this = CStartTag(other);
    return *this;
}

KeyIdentity& CStartTag::Own() {
    if (!m_owned) m_owned = std::make_unique<Owned>();
    if (!m_owned->identity) m_identity = &m_owned->identity.emplace(*m_identity);
    return *m_owned->identity;
}

std::wstring& CStartTag::MadeKeptText() const {
    if (!m_owned) m_owned = std::make_unique<Owned>();
    if (!m_owned->text) m_owned->text.emplace();
    return *m_owned->text;
}

bool CStartTag::AddVersionName(const std::wstring& version, const std::wstring& name) {
    return Own().names.Add(version, name);
}

void CStartTag::AddVersionNames(const KeyIdentity& named) {
    // Named twice by the same identity, a key would write nothing new.
    if (&named == m_identity) return;
    // A key with an identity of its own must not switch to another: Own() would go on handing out
    // the owned one while reads followed m_identity elsewhere.
    if (!(m_owned && m_owned->identity) && m_identity->names.Empty()) {
        m_identity = &named;
        return;
    }
    Own().names.Add(named.names);
}

void CStartTag::Set(int value) {
    m_value.Set(value);
    // The text is emptied, not dropped: when 5 replaces a kept "4", the next GetStr finds it empty
    // and MadeText refills the same string.
    if (std::wstring* text = KeptText()) text->clear();
}

void CStartTag::Set(double value) { Set(RealText(value)); }

template <class Text>
void CStartTag::SetText(Text&& value) {
    m_value.type = kText;
    m_value.real = -1.0;
    // The bytes are taken before KeepText, which may move the text away.
    m_value.fileText.Assign(value);
    KeepText(std::forward<Text>(value));
}

template <class Text>
void CStartTag::KeepText(Text&& value) {
    if (std::wstring* text = KeptText()) {
        if (text != &value) *text = std::forward<Text>(value);
    } else if (!m_value.Spells()) {
        MadeKeptText() = std::forward<Text>(value);
    }
}

// For the inline setter of a text many keys take.
template void CStartTag::KeepText<std::wstring>(std::wstring&&);

void CStartTag::Set(const std::wstring& value) { SetText(value); }

void CStartTag::Set(std::wstring&& value) { SetText(std::move(value)); }

const std::wstring& CStartTag::MadeText() const {
    static const std::wstring kNone = L"-1";
    if (m_value.type == kUndefined) return kNone;
    std::wstring& text = MadeKeptText();
    text = m_value.Text();
    return text;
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
