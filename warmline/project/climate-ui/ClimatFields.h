#pragma once
// The number fields that show a place's climatology, as data: each field's control, its kind
// (length, range, decimals) and where its value lies in the record.

#include <span>
#include <vector>

#include "controls/NumberEdit.h"
#include "warmline/climate/ClimatData.h"

namespace wl {

enum class ClimatEditKind { Temperature, Decimal, Percent, Large, Days };

// Length limit, range, decimals, the value 0 and numbers-only input of the kind.
void InitClimatEdit(kest::controls::CNumberEdit& edit, ClimatEditKind kind);

// Where a field's value lies: a plain number, the entry of a provision, a cold period's
// duration or mean temperature by its threshold, a month's temperature or vapour pressure.
struct ClimatValue {
    enum class Part { Plain, Provision, PeriodDays, PeriodT, MonthT, MonthP };
    Part part = Part::Plain;
    double CClimatData::*plain = nullptr;
    CClimatProvList CClimatData::*list = nullptr;
    double prov = 0;
    int key = 0;  // the threshold or the month
};

// 0 for an absent provision, period or month.
double ReadClimatValue(const CClimatData& data, const ClimatValue& value);
// A provision is appended to its list, a duration truncated to whole days; an absent period
// or month is made.
void WriteClimatValue(CClimatData& data, const ClimatValue& value, double number);

struct ClimatNumberField {
    UINT control;
    ClimatEditKind kind;
    ClimatValue value;
};

// A page's fields and its wind direction list.
struct ClimatPageFields {
    std::span<const ClimatNumberField> numbers;
    UINT windControl;
    int CClimatData::*wind;
};

extern const ClimatPageFields kColdPageFields;
extern const ClimatPageFields kHotPageFields;

// The editor's fields beside the pages': the annual values and the twelve months'
// temperatures and vapour pressures.
std::vector<ClimatNumberField> ClimatYearFields();

// The first document of the name, compared exactly; null for none.
template <class List>
auto FindClimatDocument(List& list, const CString& name) -> decltype(&list.front()) {
    for (auto& document : list)
        if (document.name.Compare(name) == 0) return &document;
    return nullptr;
}

// The names of a level of the climate list (countries, regions, places), in key order.
template <class Map>
std::vector<CString> ClimatNames(const Map& map) {
    std::vector<CString> names;
    for (const auto& [name, value] : map) names.push_back(name);
    return names;
}

// The wind direction list's items, by code.
extern const std::span<const wchar_t* const> kClimatWindNames;

}  // namespace wl
