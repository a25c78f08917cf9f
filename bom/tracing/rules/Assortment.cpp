/*
 * Decides whether one catalogue row meets one assortment condition. Apply fetches the two texts
 * and picks a check by the operator; the check passes a test on the sign of an order to Compare,
 * which reads both texts by the field's type. Equality of reals is the exception and is settled in
 * CheckEqual itself. Nothing is changed on the way, so conditions can be tried in any order.
 */
#include "bom/tracing/rules/Assortment.h"

#include <algorithm>
#include <cmath>

#include "bom/tracing/rules/TypedOrder.h"
#include "common/text/NumberText.h"

using tracing::Order;

bool AssortmentField::Apply(const std::vector<spec::RowData>& row,
                            const ParamMap& parameters) const {
    const auto field = std::find_if(row.begin(), row.end(),
                                    [&](const spec::RowData& cell) { return cell.key == m_local; });
    const auto parameter = parameters.find(m_check);
    // A missing value fails every operator, so a row without the field does not pass "not equal"
    // either.
    if (field == row.end() || parameter == parameters.end()) return false;
    const CString& left = field->value;
    const CString& right = parameter->second;
    // There is no default on purpose of the fixed enum type: an operator number such as 9 matches
    // no case and ends at the false below.
    switch (m_operator) {
        case Equal:
            return CheckEqual(left, right);
        case More:
            return CheckMore(left, right);
        case Less:
            return CheckLess(left, right);
        case EquelMore:
            return CheckEqualMore(left, right);
        case EqualLess:
            return CheckEqualLess(left, right);
        case NotEuqal:
            return CheckNotEqual(left, right);
    }
    return false;
}

// The test is a plain function pointer, so the lambdas given to it must stay without captures. It
// receives a negative, zero or positive order of left against right.
bool AssortmentField::Compare(const CString& left, const CString& right,
                              bool (*holds)(int order)) const {
    switch (m_type) {
        case Int:
            return holds(Order(tracing::ReadInteger(left), tracing::ReadInteger(right)));
        case Double:
            return holds(
                Order(cmnCommonFuncs::string2double(left), cmnCommonFuncs::string2double(right)));
        case String:
            return holds(tracing::OrderTexts(left, right));
    }
    return false;
}

bool AssortmentField::CheckEqual(const CString& rowValue, const CString& parameterValue) const {
    // Reals from the catalogue and from the drawing agree to a hundredth.
    if (m_type == Double) {
        // So 57.004 equals 57, being 0.004 away, while 57.02 does not.
        return std::fabs(cmnCommonFuncs::string2double(rowValue) -
                         cmnCommonFuncs::string2double(parameterValue)) < 0.01;
    }
    return Compare(rowValue, parameterValue, [](int order) { return order == 0; });
}

bool AssortmentField::CheckMore(const CString& rowValue, const CString& parameterValue) const {
    return Compare(rowValue, parameterValue, [](int order) { return order > 0; });
}

bool AssortmentField::CheckLess(const CString& rowValue, const CString& parameterValue) const {
    return Compare(rowValue, parameterValue, [](int order) { return order < 0; });
}

bool AssortmentField::CheckEqualMore(const CString& rowValue, const CString& parameterValue) const {
    return Compare(rowValue, parameterValue, [](int order) { return order >= 0; });
}

bool AssortmentField::CheckEqualLess(const CString& rowValue, const CString& parameterValue) const {
    return Compare(rowValue, parameterValue, [](int order) { return order <= 0; });
}

bool AssortmentField::CheckNotEqual(const CString& rowValue, const CString& parameterValue) const {
    return Compare(rowValue, parameterValue, [](int order) { return order != 0; });
}
