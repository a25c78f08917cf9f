#pragma once
// The three calls of the Zulu network the objects make: creating an object, writing one
// field and reading one back. Names and texts travel as strings the call allocates and
// frees; every failure leaves as a _com_error.

#include "converters/zulu/ZuluObject.h"

namespace zuluRunner {

// True when the network reports the object created. Point objects pass no ends.
bool CreateNetObject(ZuluNetwork network, long id, long objectType, long regime, long beginId = -1,
                     long endId = -1, double length = 0.0);

void SetNetReal(ZuluNetwork network, long id, const CString& field, double value);
// Integers and enumerations.
void SetNetInteger(ZuluNetwork network, long id, const CString& field, int value);
// The end ids of segments.
void SetNetEndId(ZuluNetwork network, long id, const CString& field, long value);
void SetNetText(ZuluNetwork network, long id, const CString& field, const CString& value);
// An integer field by the variant type its table gives: VT_I4 as an end id, else VT_INT.
void SetNetIntegerAs(ZuluNetwork network, long id, const CString& field, int value, VARTYPE type);

// Each converts what the network gives to the field's type.
double GetNetReal(ZuluNetwork network, long id, const CString& field);
int GetNetInteger(ZuluNetwork network, long id, const CString& field);
long GetNetLong(ZuluNetwork network, long id, const CString& field);
CString GetNetText(ZuluNetwork network, long id, const CString& field);

}  // namespace zuluRunner
