#pragma once
// Typed access to the CAD program's system variables.

#include "platform/db/data/ResBuf.h"
#include "platform/ge/ErrorStatus.h"
#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

// A buffer with every field zero.
resbuf InitResBuf();

}  // namespace cmnAcadDB

namespace cmnCommonFuncs {

// True when the variable took the value; an int travels as a 16-bit integer.
bool setSysVar(const wchar_t* name, int value);
bool setSysVar(const wchar_t* name, double value);
// eInvalidInput, with the value untouched, when the variable cannot be read.
Acad::ErrorStatus getSysVar(const wchar_t* name, AcGePoint3d& value);
Acad::ErrorStatus getSysVar(const wchar_t* name, double& value);
Acad::ErrorStatus getSysVar(const wchar_t* name, int& value);

// The linear precision of displayed coordinates; 4 when it cannot be read.
int GetAcadPntPrec();
bool SetAcadPntPrec(int precision);

}  // namespace cmnCommonFuncs
