#pragma once
// How a field of each type travels: its record text, its grid row and its Zulu field.

#include <span>

#include "converters/zulu/GridProperties.h"
#include "converters/zulu/ZuluObject.h"
#include "converters/zulu/termo/TermoTables.h"

namespace zuluRunner::termo {

namespace detail {

inline CString RealText(double value) { return double2string(value, 8, 0.0, true, false); }

// A field's record text, and the field read from one (false for a number that is none).
CString RecordText(int value);
CString RecordText(double value);
CString RecordText(const CString& value);
bool FromRecordText(const CString& text, int& value);
bool FromRecordText(const CString& text, double& value);
bool FromRecordText(const CString& text, CString& value);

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

// The group of `objectType` at `index` when it holds at least `rows` rows.
CMFCPropertyGridProperty* KindGroup(CMFCPropertyGridCtrl* grid, int index, int objectType,
                                    std::size_t rows);

void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, int value, VARTYPE type);
void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, double value, VARTYPE);
void WriteNetField(ZuluNetwork& network, long id, const wchar_t* name, const CString& value,
                   VARTYPE);

}  // namespace detail

}  // namespace zuluRunner::termo
