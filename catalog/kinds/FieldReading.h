#pragma once
// The read forms by which a parameter text becomes a typed member.

#include "common/text/PhysicalValues.h"
#include "common/units/quantity/PQDecorator.h"
#include "platform/base/strings/CString.h"

namespace kest::devices::detail {

inline void ReadField(CString& field, const CString& text) { field = text; }
// As the C run time's _wtoi.
void ReadField(int& field, const CString& text);
// Exactly "True" is yes.
inline void ReadField(bool& field, const CString& text) { field = text == L"True"; }
// Through the unit's own text setter: trimmed, a comma read as a point.
inline void ReadField(CPQDecorator& field, const CString& text) { field.Set(text); }
// Plain values read as _wtof does: a comma ends the number.
void ReadField(kest::Length& field, const CString& text);
void ReadField(kest::Mass& field, const CString& text);
void ReadField(kest::Pressure& field, const CString& text);

}  // namespace kest::devices::detail
