#pragma once
// A group of options: each key bound to a variable of the program, written to and read
// from the group's element of the options file.

#include <map>

#include "platform/base/strings/CString.h"

class CMarkup;
class CEntOptItem;
class CTextOptItem;
class CMTextOptItem;
class CPolyOptItem;
class CHatchOptItem;
class CSecOptItem;
class CDeviceOpt;
class CLineCoefOpt;

// One option: its type code, the bound variable and the description.
class COptMapItem {
public:
    enum Type {
        kBool,
        kInt,
        kDouble,
        kString,
        kEntity,
        kText,
        kMText,
        kPolyline,
        kHatch,
        kSection,
        kDevice,
        kLineCoef
    };

    COptMapItem(Type type, void* value, const CString& description)
        : m_type(type), m_value(value), m_description(description) {}

    int GetType() const { return m_type; }
    void* GetValuePtr() const { return m_value; }
    const CString& GetDescription() const { return m_description; }

    // The element data of the variable's value, and the value from element data; a real
    // beyond the range of reals is refused and the variable keeps its value.
    CString ToText() const;
    void FromText(const CString& text) const;
    // Whether the value holds a real that has no element data to read back, an infinity or
    // NaN; `field` names the record's field that holds it, empty for a real option.
    bool HoldsNonFinite(CString& field) const;

private:
    Type m_type;
    void* m_value;
    CString m_description;
};

class COptionMap {
public:
    // A key already there is bound anew. Nothing is read from or written to the variable.
    void Add(const CString& key, bool& value, const CString& description);
    void Add(const CString& key, int& value, const CString& description);
    void Add(const CString& key, double& value, const CString& description);
    void Add(const CString& key, CString& value, const CString& description);
    void Add(const CString& key, CEntOptItem& value, const CString& description);
    void Add(const CString& key, CTextOptItem& value, const CString& description);
    void Add(const CString& key, CMTextOptItem& value, const CString& description);
    void Add(const CString& key, CPolyOptItem& value, const CString& description);
    void Add(const CString& key, CHatchOptItem& value, const CString& description);
    void Add(const CString& key, CSecOptItem& value, const CString& description);
    void Add(const CString& key, CDeviceOpt& value, const CString& description);
    void Add(const CString& key, CLineCoefOpt& value, const CString& description);

    // The markup stands inside the group's element. Each option, in key order, goes to the
    // element of its key found forward from the cursor, or to a new one.
    void ToXML(CMarkup& markup) const;
    // Each option found forward from the cursor, in key order, takes its element's data;
    // an option without an element keeps its value.
    void FromXML(CMarkup& markup) const;

    const std::map<CString, COptMapItem>& Items() const { return m_items; }

private:
    void Bind(const CString& key, COptMapItem::Type type, void* value, const CString& description);

    std::map<CString, COptMapItem> m_items;
};
