#pragma once
// How a field of each type travels in its grid row and its Zulu field; its record text is
// RecordFields.h's.

#include <span>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/ZuluObject.h"
#include "converters/zulu/termo/TermoTables.h"

namespace zuluRunner::termo {

namespace detail {

// The row a value shows in; the grid takes it over.
CMFCPropertyGridProperty* MakeRow(const wchar_t* label, int value, std::span<const Choice> choices);
CMFCPropertyGridProperty* MakeRow(const wchar_t* label, double value, std::span<const Choice>);
CMFCPropertyGridProperty* MakeRow(const wchar_t* label, const CString& value,
                                  std::span<const Choice>);

// Whether `row` is one MakeRow made for a value of that type.
bool RowHolds(const CMFCPropertyGridProperty& row, int, std::span<const Choice> choices);
bool RowHolds(const CMFCPropertyGridProperty& row, double, std::span<const Choice>);
bool RowHolds(const CMFCPropertyGridProperty& row, const CString&, std::span<const Choice>);

void ReadRow(const CMFCPropertyGridProperty& row, int& value, std::span<const Choice> choices);
void ReadRow(const CMFCPropertyGridProperty& row, double& value, std::span<const Choice>);
void ReadRow(const CMFCPropertyGridProperty& row, CString& value, std::span<const Choice>);

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, int value, VARTYPE type);
void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, double value, VARTYPE);
void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, const CString& value,
                   VARTYPE);

}  // namespace detail

}  // namespace zuluRunner::termo
