#pragma once
// The readable names of the partner types that check messages end with, fixed texts
// made from the partner rows ("class kest::CMetrSquare").

#include "common/selftest/PartnerTable.h"
#include "common/units/Units.h"
#include "platform/base/strings/CString.h"

namespace kest {

template <class P>
const wchar_t* TypeText();

template <>
inline const wchar_t* TypeText<int>() {
    return L"int";
}

template <>
inline const wchar_t* TypeText<double>() {
    return L"double";
}

template <>
inline const wchar_t* TypeText<CString>() {
    return L"class ATL::CStringT<wchar_t,class StrTraitMFC_DLL<wchar_t,class "
           L"ATL::ChTraitsCRT<wchar_t> > >";
}

#define KEST_UNIT_TYPE_TEXT(Unit, Quantity, Word) \
    template <>                                   \
    inline const wchar_t* TypeText<Unit>() {      \
        return L"class kest::" #Unit;             \
    }
KEST_UNIT_PARTNERS(KEST_UNIT_TYPE_TEXT)
#undef KEST_UNIT_TYPE_TEXT

}  // namespace kest
