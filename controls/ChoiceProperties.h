#pragma once
// Property-grid rows that offer a fixed list of texts, each standing for a number; a group
// row that knows its grid; and the lookup of a sub-row by name.

#include <cstdint>
#include <map>

#include "controls/Varies.h"

namespace kest::controls {

// Texts for the values of an enumeration; the current value is the row's user data.
class CMFCPropertyGridEnumProperty : public CMFCPropertyGridProperty {
public:
    CMFCPropertyGridEnumProperty(const CString& name, const CString& description, long value);

    // A value already present keeps its first text; the list shows every text once.
    void AddEnumOption(const CString& text, long value);

    CString FormatProperty() override;
    BOOL OnUpdateValue() override;

protected:
    std::map<long, CString> m_options;
};

// Texts for 64-bit item data, with the varies marker.
class CMFCGridCombobox : public CVaries, public CMFCPropertyGridProperty {
public:
    CMFCGridCombobox(const CString& name, const CString& description, std::uint64_t data);

    void AddEnumOption(const CString& text, std::uint64_t data);
    // Shows the text of known data; the current data changes only when the user chooses.
    bool SelectByData(std::uint64_t data);
    std::uint64_t GetCurrItemData() const { return m_currItemData; }

    BOOL OnUpdateValue() override;

protected:
    std::map<std::uint64_t, CString> m_items;
    std::uint64_t m_currItemData;
};

class CParentGridProperty : public CMFCPropertyGridProperty {
public:
    explicit CParentGridProperty(CString name);
    ~CParentGridProperty() override;

    // Null before the row is added to a grid.
    CMFCPropertyGridCtrl* GetParentGrid();
};

// The first direct sub-row named exactly `name`, or null.
CMFCPropertyGridProperty* FindMFCGridProp(const CMFCPropertyGridProperty* parent,
                                          const CString& name);

}  // namespace kest::controls
