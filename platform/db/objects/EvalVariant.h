#pragma once
// The value of a dynamic-block property: a result buffer whose type says which of its
// fields holds the value (RTSTR, RTREAL, RTSHORT, RTLONG, RTPOINT, RT3DPOINT). The
// variant owns its text.

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/AcDb.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

class AcDbEvalVariant : public resbuf {
public:
    // An empty variant, of type RTNONE.
    AcDbEvalVariant();
    explicit AcDbEvalVariant(double value);
    explicit AcDbEvalVariant(short value);
    explicit AcDbEvalVariant(int value);
    explicit AcDbEvalVariant(long value);
    explicit AcDbEvalVariant(const ACHAR* value);
    explicit AcDbEvalVariant(const AcGePoint2d& value);
    explicit AcDbEvalVariant(const AcGePoint3d& value);
    // A copy of the node's value, its link left out; RTNONE for a type not listed above.
    explicit AcDbEvalVariant(const resbuf* node);
    AcDbEvalVariant(const AcDbEvalVariant& other);
    AcDbEvalVariant& operator=(const AcDbEvalVariant& other);
    ~AcDbEvalVariant();

    void clear();
    AcDb::DwgDataType getType() const;
    // Same type and same value.
    bool operator==(const AcDbEvalVariant& other) const;
    bool operator!=(const AcDbEvalVariant& other) const { return !(*this == other); }

private:
    void copyValue(const resbuf& node);
};

using AcDbEvalVariantArray = AcArray<AcDbEvalVariant>;

namespace platform::db {

// The value as a variant of `type` when it goes there without loss: the same type, a
// 16-bit integer as a 32-bit one, a 32-bit one in the 16-bit range as a 16-bit one, an
// integer as a real, a 2D point as a 3D point in the plane z = 0. False otherwise.
bool ConvertVariant(const AcDbEvalVariant& value, short type, AcDbEvalVariant& converted);

}  // namespace platform::db
