#pragma once
// One key of a START section: a typed value with its text, its property-grid texts and its
// names per START version.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "converters/start/IniEntries.h"
#include "converters/start/IniWriter.h"
#include "converters/start/KeyNameLines.h"
#include "converters/start/KeyText.h"
#include "converters/start/KeyValue.h"
#include "converters/start/PropGridItem.h"
#include "converters/start/RealText.h"
#include "converters/start/ShortAnsiText.h"
#include "converters/start/VersionNames.h"

namespace start {

// The two property-grid texts of a key.
struct KeyLabels {
    std::wstring propName;
    std::wstring description;
};

// What a key is, apart from its value: its texts and its names. The kinds keep one per key of
// their tables, which all their elements' keys point at, so an element's key costs its value
// alone.
struct KeyIdentity {
    KeyLabels labels;
    VersionNames names;
};

class CStartTag : public IPropGridItem {
public:
    enum ValueType {
        kUndefined = KeyValue::kUndefined,
        kInteger = KeyValue::kInteger,
        kReal = KeyValue::kReal,
        kText = KeyValue::kText
    };

    // A key of its own texts.
    CStartTag(const std::wstring& propName, const std::wstring& description);
    // A key of a shared identity, which outlives it.
    explicit CStartTag(const KeyIdentity& shared) : m_identity(&shared) {}
    // A key of a shared identity holding `value`, which spells itself whole (KeyValue::Spells).
    CStartTag(const KeyIdentity& shared, const KeyValue& value)
        : m_identity(&shared), m_value(value) {}
    // Inline: most keys hold neither a text nor names of their own.
    CStartTag(const CStartTag& other)
        : IPropGridItem(other), m_identity(other.m_identity), m_value(other.m_value) {
        if (other.m_owned) CopyOwnedOf(other);
    }
    // Inline for keys that own nothing, as most do.
    CStartTag& operator=(const CStartTag& other) {
        if (m_owned || other.m_owned) return AssignOwned(other);
        m_identity = other.m_identity;
        m_value = other.m_value;
        return *this;
    }
    CStartTag(CStartTag&&) noexcept = default;
    CStartTag& operator=(CStartTag&&) noexcept = default;
    virtual ~CStartTag() = default;

    bool AddVersionName(const std::wstring& version, const std::wstring& name);
    // Registers the names of `named`, whose labels are the key's own, after the key's. A key
    // that has no names yet and shares its identity takes `named` itself, which outlives it.
    void AddVersionNames(const KeyIdentity& named);

    void Set(int value);
    void Set(double value);
    void Set(const std::wstring& value);
    void Set(std::wstring&& value);
    // The same as setting its text. Inline: a build sets each node's number on several keys.
    void Set(const KeyText& value) {
        m_value.Set(value);
        if (KeptText() != nullptr || !m_value.Spells()) KeepText(value.Text());
    }

    // The same as setting its number. Inline: a build sets the same offsets on many pipes.
    void Set(const RealText& value) {
        m_value.Set(value);
        if (std::wstring* text = KeptText()) text->clear();
    }

    int GetInt() const { return m_value.Int(); }
    double GetDbl() const { return m_value.real; }
    // A number's text is made when first asked for: most are only ever written, from the
    // file's bytes.
    const std::wstring& GetStr() const {
        if (const std::wstring* text = KeptText();
            text && (m_value.type == kText || !text->empty()))
            return *text;
        return MadeText();
    }
    bool IsDefined() const { return m_value.type != kUndefined; }
    // Whether the key holds heap memory of its own: a text, or an identity of its own.
    bool OwnsMemory() const { return m_owned != nullptr; }
    ValueType GetType() const { return static_cast<ValueType>(m_value.type); }
    const KeyValue& Value() const { return m_value; }

    const std::wstring& GetPropName() const override { return m_identity->labels.propName; }
    const std::wstring& GetDescription() const override { return m_identity->labels.description; }
    const std::wstring& GetPropValue() const override { return GetStr(); }

    // Appends one line when the key is defined and the target knows it; always true.
    bool Save(CIniEntries& section, const CStartVersion& target) const;
    // As Save, straight into the file's bytes, the name taken from the save's lines; `scratch`
    // is one text a walk over many keys lends each. Inline: a save runs it for every key.
    void Write(CIniWriter& writer, KeyNameLines& names, const CStartVersion& target,
               std::wstring& scratch) const {
        if (!IsDefined()) return;
        const CLineStart* name = names.For(m_identity->names);
        if (name == nullptr) return;
        if (const std::wstring* own = OwnValue(target, scratch))
            writer.AddAfter(*name, *own);
        else if (m_value.fileText.Held())
            writer.AddAfter(*name, m_value.fileText);
        else
            writer.AddAfter(*name, GetStr());
    }

protected:
    // The text a key of its own kind writes for the target, made in `scratch`; null when it
    // writes the stored text.
    virtual const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const;
    bool CheckVersion(const CStartVersion& target) const {
        return m_identity->names.KnownIn(target);
    }
    const std::wstring& GetName(const CStartVersion& target) const {
        return m_identity->names.NameFor(target);
    }

private:
    // What a key may own: an identity of its own, and a text. Kept apart, as few keys own
    // either: a key takes 48 bytes, and the keys of an element lie close.
    struct Owned {
        std::optional<KeyIdentity> identity;
        // Once made it stays, so that a reference a caller holds follows the key's later values.
        std::optional<std::wstring> text;
    };

    // The text kept beside the value; null for none.
    std::wstring* KeptText() const { return m_owned && m_owned->text ? &*m_owned->text : nullptr; }
    // The kept text, made empty when there is none yet.
    std::wstring& MadeKeptText() const;
    // The identity and text the source owns, copied.
    void CopyOwnedOf(const CStartTag& other);
    CStartTag& AssignOwned(const CStartTag& other);
    // The identity of the key's own, made from the shared one when there is none yet.
    KeyIdentity& Own();
    // The text of the stored number, or of a text kept as its bytes alone; "-1" for none.
    const std::wstring& MadeText() const;
    template <class Text>
    void SetText(Text&& value);
    // Keeps the text of the bytes just set beside them, when it is kept already or the bytes
    // do not spell it whole.
    template <class Text>
    void KeepText(Text&& value);

    // What a save reads comes first, after the table pointer: the names, the type, the bytes.
    // The number follows, so that a key owning nothing copies as one run of its fields.
    const KeyIdentity* m_identity;
    KeyValue m_value;
    // Null while the key owns nothing. Its text is a text's value, or a number's text once
    // asked for; none while the file's bytes spell the value whole (numbers, short ASCII
    // texts).
    mutable std::unique_ptr<Owned> m_owned;
};

}  // namespace start
