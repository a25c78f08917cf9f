#include "platform/db/objects/EvalVariant.h"

#include <cstring>
#include <cwchar>
#include <limits>

namespace {

bool IsKnownType(short type) {
    switch (type) {
        case RTSTR:
        case RTREAL:
        case RTSHORT:
        case RTLONG:
        case RTPOINT:
        case RT3DPOINT:
            return true;
        default:
            return false;
    }
}

bool IsInteger(short type) { return type == RTSHORT || type == RTLONG; }

Adesk::Int32 IntegerOf(const resbuf& node) {
    return node.restype == RTSHORT ? node.resval.rint : node.resval.rlong;
}

}  // namespace

AcDbEvalVariant::AcDbEvalVariant() {
    rbnext = nullptr;
    restype = RTNONE;
    std::memset(&resval, 0, sizeof resval);
}

AcDbEvalVariant::AcDbEvalVariant(double value) : AcDbEvalVariant() {
    restype = RTREAL;
    resval.rreal = value;
}

AcDbEvalVariant::AcDbEvalVariant(short value) : AcDbEvalVariant() {
    restype = RTSHORT;
    resval.rint = value;
}

AcDbEvalVariant::AcDbEvalVariant(int value) : AcDbEvalVariant() {
    restype = RTLONG;
    resval.rlong = value;
}

// The property values are 32 bits wide whatever a long is here.
AcDbEvalVariant::AcDbEvalVariant(long value) : AcDbEvalVariant(static_cast<int>(value)) {}

AcDbEvalVariant::AcDbEvalVariant(const ACHAR* value) : AcDbEvalVariant() {
    resbuf text{};
    text.restype = RTSTR;
    text.resval.rstring = const_cast<ACHAR*>(value != nullptr ? value : L"");
    copyValue(text);
}

AcDbEvalVariant::AcDbEvalVariant(const AcGePoint2d& value) : AcDbEvalVariant() {
    restype = RTPOINT;
    resval.rpoint[0] = value.x;
    resval.rpoint[1] = value.y;
}

AcDbEvalVariant::AcDbEvalVariant(const AcGePoint3d& value) : AcDbEvalVariant() {
    restype = RT3DPOINT;
    resval.rpoint[0] = value.x;
    resval.rpoint[1] = value.y;
    resval.rpoint[2] = value.z;
}

AcDbEvalVariant::AcDbEvalVariant(const resbuf* node) : AcDbEvalVariant() {
    if (node != nullptr && IsKnownType(node->restype)) copyValue(*node);
}

AcDbEvalVariant::AcDbEvalVariant(const AcDbEvalVariant& other) : AcDbEvalVariant() {
    copyValue(other);
}

AcDbEvalVariant& AcDbEvalVariant::operator=(const AcDbEvalVariant& other) {
    if (this != &other) {
        clear();
        copyValue(other);
    }
    return *this;
}

AcDbEvalVariant::~AcDbEvalVariant() { clear(); }

void AcDbEvalVariant::clear() {
    if (restype == RTSTR) delete[] resval.rstring;
    restype = RTNONE;
    std::memset(&resval, 0, sizeof resval);
}

void AcDbEvalVariant::copyValue(const resbuf& node) {
    restype = node.restype;
    if (node.restype != RTSTR) {
        resval = node.resval;
        return;
    }
    const ACHAR* text = node.resval.rstring != nullptr ? node.resval.rstring : L"";
    const size_t length = std::wcslen(text);
    resval.rstring = new ACHAR[length + 1];
    std::wmemcpy(resval.rstring, text, length + 1);
}

AcDb::DwgDataType AcDbEvalVariant::getType() const {
    switch (restype) {
        case RTSTR:
            return AcDb::kDwgText;
        case RTREAL:
            return AcDb::kDwgReal;
        case RTSHORT:
            return AcDb::kDwgInt16;
        case RTLONG:
            return AcDb::kDwgInt32;
        case RTPOINT:
        case RT3DPOINT:
            return AcDb::kDwg3Real;
        default:
            return AcDb::kDwgNull;
    }
}

bool AcDbEvalVariant::operator==(const AcDbEvalVariant& other) const {
    if (restype != other.restype) return false;
    switch (restype) {
        case RTSTR:
            return std::wcscmp(resval.rstring, other.resval.rstring) == 0;
        case RTREAL:
            return resval.rreal == other.resval.rreal;
        case RTSHORT:
            return resval.rint == other.resval.rint;
        case RTLONG:
            return resval.rlong == other.resval.rlong;
        case RTPOINT:
            return resval.rpoint[0] == other.resval.rpoint[0] &&
                   resval.rpoint[1] == other.resval.rpoint[1];
        case RT3DPOINT:
            return resval.rpoint[0] == other.resval.rpoint[0] &&
                   resval.rpoint[1] == other.resval.rpoint[1] &&
                   resval.rpoint[2] == other.resval.rpoint[2];
        default:
            return true;
    }
}

namespace platform::db {

bool ConvertVariant(const AcDbEvalVariant& value, short type, AcDbEvalVariant& converted) {
    if (value.restype == RTNONE || !IsKnownType(type)) return false;
    if (value.restype == type) {
        converted = value;
        return true;
    }
    if (IsInteger(value.restype) && type == RTLONG) {
        converted = AcDbEvalVariant(IntegerOf(value));
        return true;
    }
    if (IsInteger(value.restype) && type == RTSHORT) {
        const Adesk::Int32 number = IntegerOf(value);
        if (number < std::numeric_limits<short>::min() ||
            number > std::numeric_limits<short>::max())
            return false;
        converted = AcDbEvalVariant(static_cast<short>(number));
        return true;
    }
    if (IsInteger(value.restype) && type == RTREAL) {
        converted = AcDbEvalVariant(static_cast<double>(IntegerOf(value)));
        return true;
    }
    if (value.restype == RTPOINT && type == RT3DPOINT) {
        converted = AcDbEvalVariant(AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], 0));
        return true;
    }
    return false;
}

}  // namespace platform::db
