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

// The wind direction list's items, by code.
extern const std::span<const wchar_t* const> kClimatWindNames;

}  // namespace wl
