/*
 * Converts slopes by way of the tangent: a table holds a name and a pair of functions for each
 * unit, and the calls by unit number pick their row from it. Going from one unit to another takes
 * FromUnit and then ToUnit, so 45 degrees becomes a tangent of about 1 and then about 100 per
 * cent.
 */
#include "common/text/Incline.h"

#include <cmath>
#include <iterator>

#include "common/text/MathDefs.h"

namespace cmnCommonFuncs {

namespace {

struct InclineUnit {
    const wchar_t* name;
    double (*fromTangent)(double);
    double (*toTangent)(double);
};

// The row index is the unit number, so the rows must keep the order of CInclineIO::Unit.
const InclineUnit kUnits[] = {
    {L"", CInclineIO::ToTangenth, CInclineIO::FromTangenth},
    {L"рад.", CInclineIO::ToRadian, CInclineIO::FromRadian},
    {L"°", CInclineIO::ToDegrees, CInclineIO::FromDegrees},
    {L"‰", CInclineIO::ToPromile, CInclineIO::FromPromile},
    {L"%", CInclineIO::ToPressent, CInclineIO::FromPressent},
};

// Null for a negative number or one past the table; callers test for it before they use the row.
const InclineUnit* FindUnit(int unit) {
    return unit >= 0 && unit < static_cast<int>(std::size(kUnits)) ? &kUnits[unit] : nullptr;
}

}  // namespace

// Returns its argument so that the tangent can have a table row like the other units.
double CInclineIO::ToTangenth(double tangent) { return tangent; }
double CInclineIO::ToRadian(double tangent) { return std::atan(tangent); }
double CInclineIO::ToDegrees(double tangent) {
    return cmnMathDefs::radiandToDegrees(std::atan(tangent));
}
double CInclineIO::ToPromile(double tangent) { return tangent * 1000; }
double CInclineIO::ToPressent(double tangent) { return tangent * 100; }

double CInclineIO::FromTangenth(double value) { return value; }
double CInclineIO::FromRadian(double value) { return std::tan(value); }
double CInclineIO::FromDegrees(double value) {
    return std::tan(cmnMathDefs::degreesToRadiands(value));
}
double CInclineIO::FromPromile(double value) { return value / 1000; }
double CInclineIO::FromPressent(double value) { return value / 100; }

double CInclineIO::ToUnit(int unit, double tangent) {
    const InclineUnit* found = FindUnit(unit);
    return found != nullptr ? found->fromTangent(tangent) : 0;
}

double CInclineIO::FromUnit(int unit, double value) {
    const InclineUnit* found = FindUnit(unit);
    return found != nullptr ? found->toTangent(value) : 0;
}

CString CInclineIO::GetUnitName(int unit) {
    const InclineUnit* found = FindUnit(unit);
    return found != nullptr ? CString(found->name) : CString();
}

}  // namespace cmnCommonFuncs
