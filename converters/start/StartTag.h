#pragma once
// One key of a START section: a typed value with its text, its property-grid texts and its
// names per START version.

#include <memory>
#include <string>

#include "converters/start/IniEntries.h"
#include "converters/start/PropGridItem.h"
#include "converters/start/VersionNames.h"

class CIniWriter;

namespace start {

class KeyNameLines;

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
    virtual ~CStartTag();

    bool AddVersionName(const std::wstring& version, const std::wstring& name);
    void AddVersionNames(const SharedNameList& names) { m_names.Add(names); }

    void Set(int value);
    void Set(double value);
    void Set(const std::wstring& value);

    int GetInt() const { return m_int; }
    double GetDbl() const { return m_real; }
    const std::wstring& GetStr() const { return m_text; }
    bool IsDefined() const { return m_type != kUndefined; }
    ValueType GetType() const { return m_type; }

    const std::wstring& GetPropName() const override { return m_labels->propName; }
    const std::wstring& GetDescription() const override { return m_labels->description; }
    const std::wstring& GetPropValue() const override { return m_text; }

    // Appends one line when the key is defined and the target knows it; always true.
    bool Save(CIniEntries& section, const CStartVersion& target) const;
    // As Save, straight into the file's bytes, the name taken from the save's lines.
    void Write(CIniWriter& writer, KeyNameLines& names, const CStartVersion& target) const;

protected:
    // The text written for the target: the stored text, or one the key makes in `scratch`.
    virtual const std::wstring& GetValue(const CStartVersion& target, std::wstring& scratch) const;
    bool CheckVersion(const CStartVersion& target) const { return m_names.KnownIn(target); }
    const std::wstring& GetName(const CStartVersion& target) const {
        return m_names.NameFor(target);
    }

private:
    VersionNames m_names;
    ValueType m_type = kUndefined;
    int m_int = -1;
    double m_real = -1.0;
    std::wstring m_text = L"-1";
    SharedLabels m_labels;
};

}  // namespace start
