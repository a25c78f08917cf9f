#pragma once
// The tables of design values of a cross-section, its dimension lines and the device slots of
// a template. In a template the values are expressions; in a project, the values themselves.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

using TextMap = std::map<CString, CString>;

class CTraceCutTableField {
public:
    CTraceCutTableField() = default;
    CTraceCutTableField(const CString& name, const CString& value, bool readOnly,
                        const CString& templateValue)
        : name(name), value(value), readOnly(readOnly), templateValue(templateValue) {}

    bool IsReadOnly() const { return readOnly; }
    const CString& GetTemplateValue() const { return templateValue; }

    CString name;
    CString value;
    bool readOnly = false;
    // In a project, what the template's table of the same name gives the field.
    CString templateValue;
};

class CTraceCutTable {
public:
    CTraceCutTableField* FindField(const CString& fieldName);
    const CTraceCutTableField* FindField(const CString& fieldName) const;
    // Empty when the table has no such field.
    CString GetFieldValue(const CString& fieldName) const;
    // A variable of the same name follows the field. False when no field has the name.
    bool SetFieldValue(const CString& fieldName, const CString& value);

    CString name;
    bool main = false;
    std::vector<CTraceCutTableField> fields;
    TextMap variables;
};

// The first main table, or null.
CTraceCutTable* GetMainTable(std::vector<CTraceCutTable>& tables);
const CTraceCutTable* GetMainTable(const std::vector<CTraceCutTable>& tables);

struct CTraceCutDimension {
    CString type;
    TextMap parameters;
};

// A device slot: the coordinates stay texts, as they are expressions.
struct CTraceCutTemplateDevice {
    CString purpose;
    CString name;
    CString gost;
    CString view2d;
    CString view3d;
    CString x;
    CString y;
    CString z;
};

}  // namespace wl
