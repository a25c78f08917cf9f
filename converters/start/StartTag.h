#pragma once
// One key of a START section: a typed value with its text, its property-grid texts and its
// names per START version.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "converters/start/IniEntries.h"
#include "converters/start/IniWriter.h"
#include "converters/start/KeyNameLines.h"
#include "converters/start/PropGridItem.h"
#include "converters/start/ShortAnsiText.h"
#include "converters/start/VersionNames.h"

namespace start {

// The two property-grid texts of a key; kinds share theirs between all their elements.
struct KeyLabels {
    std::wstring propName;
    std::wstring description;
};
using SharedLabels = std::shared_ptr<const KeyLabels>;

class CStartTag : public IPropGridItem {
public:
    enum ValueType { kUndefined = 0, kInteger = 1, kReal = 2, kText = 3 };

    CStartTag(const std::wstring& propName, const std::wstring& description);
    explicit CStartTag(SharedLabels labels);
    CStartTag(const CStartTag&) = default;
    CStartTag& operator=(const CStartTag&) = default;
    CStartTag(CStartTag&&) noexcept = default;
    CStartTag& operator=(CStartTag&&) noexcept = default;
    virtual ~CStartTag();

    bool AddVersionName(const std::wstring& version, const std::wstring& name);
    void AddVersionNames(const SharedNameList& names) { m_names.Add(names); }

    void Set(int value);
    void Set(double value);
    void Set(const std::wstring& value);

    // Not kept apart: the real of an integer is exact, and otherwise -1 or the real truncated.
    int GetInt() const { return m_type == kReal ? Truncated(m_real) : static_cast<int>(m_real); }
    double GetDbl() const { return m_real; }
    const std::wstring& GetStr() const { return m_text; }
    bool IsDefined() const { return m_type != kUndefined; }
    ValueType GetType() const { return static_cast<ValueType>(m_type); }

    const std::wstring& GetPropName() const override { return m_labels->propName; }
    const std::wstring& GetDescription() const override { return m_labels->description; }
    const std::wstring& GetPropValue() const override { return m_text; }

    // Appends one line when the key is defined and the target knows it; always true.
    bool Save(CIniEntries& section, const CStartVersion& target) const;
    // As Save, straight into the file's bytes, the name taken from the save's lines. Inline: a
    // save runs it for every key.
    void Write(CIniWriter& writer, KeyNameLines& names, const CStartVersion& target) const {
        if (!IsDefined()) return;
        const CLineStart* name = names.For(m_names);
        if (name == nullptr) return;
        std::wstring scratch;
        if (const std::wstring* own = OwnValue(target, scratch))
            writer.AddAfter(*name, *own);
        else if (m_fileText.Held())
            writer.AddAfter(*name, m_fileText);
        else
            writer.AddAfter(*name, m_text);
    }

protected:
    // The text a key of its own kind writes for the target, made in `scratch`; null when it
    // writes the stored text.
    virtual const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const;
    bool CheckVersion(const CStartVersion& target) const { return m_names.KnownIn(target); }
    const std::wstring& GetName(const CStartVersion& target) const {
        return m_names.NameFor(target);
    }

private:
    // Toward zero; a value beyond the int range, or not a number, gives -1.
    static int Truncated(double value) {
        if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max()))) return -1;
        return static_cast<int>(value);
    }

    // What a save reads comes first, after the table pointer: the type, the bytes, the names.
    std::uint8_t m_type = kUndefined;
    ShortAnsiText m_fileText;
    VersionNames m_names;
    double m_real = -1.0;
    std::wstring m_text = L"-1";
    SharedLabels m_labels;
};

}  // namespace start
