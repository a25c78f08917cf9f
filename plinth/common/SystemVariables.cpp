#include "plinth/common/SystemVariables.h"

#include "platform/ed/SystemVariables.h"

namespace cmnAcadDB {

resbuf InitResBuf() { return resbuf{}; }

}  // namespace cmnAcadDB

namespace cmnCommonFuncs {

bool setSysVar(const wchar_t* name, int value) {
    resbuf buffer = cmnAcadDB::InitResBuf();
    buffer.restype = RTSHORT;
    buffer.resval.rint = static_cast<short>(value);
    return acedSetVar(name, &buffer) == RTNORM;
}

bool setSysVar(const wchar_t* name, double value) {
    resbuf buffer = cmnAcadDB::InitResBuf();
    buffer.restype = RTREAL;
    buffer.resval.rreal = value;
    return acedSetVar(name, &buffer) == RTNORM;
}

Acad::ErrorStatus getSysVar(const wchar_t* name, AcGePoint3d& value) {
    resbuf buffer = cmnAcadDB::InitResBuf();
    if (acedGetVar(name, &buffer) != RTNORM) return Acad::eInvalidInput;
    value.set(buffer.resval.rpoint[0], buffer.resval.rpoint[1], buffer.resval.rpoint[2]);
    return Acad::eOk;
}

Acad::ErrorStatus getSysVar(const wchar_t* name, double& value) {
    resbuf buffer = cmnAcadDB::InitResBuf();
    if (acedGetVar(name, &buffer) != RTNORM) return Acad::eInvalidInput;
    value = buffer.resval.rreal;
    return Acad::eOk;
}

Acad::ErrorStatus getSysVar(const wchar_t* name, int& value) {
    resbuf buffer = cmnAcadDB::InitResBuf();
    if (acedGetVar(name, &buffer) != RTNORM) return Acad::eInvalidInput;
    value = buffer.resval.rint;
    return Acad::eOk;
}

int GetAcadPntPrec() {
    int precision = 4;
    getSysVar(L"LUPREC", precision);
    return precision;
}

bool SetAcadPntPrec(int precision) { return setSysVar(L"LUPREC", precision); }

}  // namespace cmnCommonFuncs
