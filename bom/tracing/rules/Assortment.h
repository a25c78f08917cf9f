#pragma once
// Assortment conditions: which catalogue devices may serve as a kind of network part on a
// pipe system, each condition comparing a field of a catalogue row with a parameter.

#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "bom/shared/ParamMap.h"

class AssortmentField {
public:
    // Of a fixed type: a file may give any number, which must stay a value of the enum.
    enum Operator : int {
        Equal = 0,
        More = 1,
        Less = 2,
        EquelMore = 3,
        EqualLess = 4,
        NotEuqal = 5
    };
    enum Type : int { Int = 0, Double = 1, String = 2 };

    // The row's field (left) against the parameter (right); false when either is missing.
    bool Apply(const std::vector<spec::RowData>& row, const ParamMap& parameters) const;

    bool CheckEqual(const CString& rowValue, const CString& parameterValue) const;
    bool CheckMore(const CString& rowValue, const CString& parameterValue) const;
    bool CheckLess(const CString& rowValue, const CString& parameterValue) const;
    bool CheckEqualMore(const CString& rowValue, const CString& parameterValue) const;
    bool CheckEqualLess(const CString& rowValue, const CString& parameterValue) const;
    bool CheckNotEqual(const CString& rowValue, const CString& parameterValue) const;

    CString m_local;  // the field of the catalogue row
    CString m_check;  // the key of the parameter map
    Operator m_operator = Equal;
    Type m_type = String;

private:
    // Whether the order of the two values by the type holds; false for an unknown type.
    bool Compare(const CString& left, const CString& right, bool (*holds)(int order)) const;
};

struct Assortment {
    enum PartType : int { Line = 0, Branch = 1, Tee = 2, Cross = 3, Transition = 4 };

    CString m_name;
    CString m_gost;
    std::vector<AssortmentField> m_fields;
};
