#pragma once
// The DXF groups of a record kind, described once as a table of fields: each gives its group
// code and the member it stands for. The same table writes the groups and reads them back.

#include <numbers>
#include <span>
#include <type_traits>
#include <variant>

#include "platform/db/dxf/DxfGroupReader.h"

namespace platform::db {

// How a field stands in the file where its member's type alone does not say.
enum class DxfForm {
    kAsIs,
    kDegrees,  // an angle kept in radians and filed in degrees
    kUnit,     // a direction, made unit length when read
};

// When a field's group is left out of the file, as other writers leave it out: the reader
// takes the absent group as that default.
enum class DxfOmit {
    kNever,
    kWhenZero,   // 0, the origin, a zero vector
    kWhenOne,    // a factor of 1
    kWhenZAxis,  // a normal along the world Z axis
};

template <class Record>
struct DxfField;

// The record's type decides; a table of a fixed size is taken as it is.
template <class Record>
using DxfFields = std::type_identity_t<std::span<const DxfField<Record>>>;

template <class Record>
struct DxfField {
    // A value the record computes for the file; the record reads such a group itself.
    using Computed = double (*)(const Record&);
    using Member = std::variant<double Record::*, Adesk::Int16 Record::*, AcGePoint2d Record::*,
                                AcGePoint3d Record::*, AcGeVector2d Record::*,
                                AcGeVector3d Record::*, Computed>;

    int code;
    Member member;
    DxfForm form = DxfForm::kAsIs;
    DxfOmit omit = DxfOmit::kNever;
};

template <class Value>
bool IsOmitted(const Value& value, DxfOmit omit) {
    if (omit == DxfOmit::kNever) return false;
    if constexpr (std::is_arithmetic_v<Value>) {
        return omit == DxfOmit::kWhenZero ? value == 0 : omit == DxfOmit::kWhenOne && value == 1;
    } else if constexpr (std::is_same_v<Value, AcGeVector3d>) {
        return omit == DxfOmit::kWhenZAxis ? value == AcGeVector3d::kZAxis
                                           : omit == DxfOmit::kWhenZero && value.isZeroLength();
    } else if constexpr (std::is_same_v<Value, AcGePoint3d>) {
        return omit == DxfOmit::kWhenZero && value == AcGePoint3d::kOrigin;
    } else {
        return false;
    }
}

template <class Record>
Acad::ErrorStatus WriteFields(AcDbDxfFiler* filer, const Record& record, DxfFields<Record> fields) {
    for (const DxfField<Record>& field : fields) {
        const auto code = static_cast<AcDb::DxfCode>(field.code);
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member),
                                             typename DxfField<Record>::Computed>) {
                    filer->writeDouble(code, member(record));
                } else if (IsOmitted(record.*member, field.omit)) {
                    return;
                } else if constexpr (std::is_same_v<decltype(member), double Record::*>) {
                    if (field.form == DxfForm::kDegrees)
                        filer->writeAngle(code, record.*member);
                    else
                        filer->writeDouble(code, record.*member);
                } else {
                    filer->writeItem(code, record.*member);
                }
            },
            field.member);
    }
    return filer->filerStatus();
}

// Fills the member of the field the group belongs to; false when no field of the table
// takes the group.
template <class Record>
bool ReadField(const resbuf& item, Record& record, DxfFields<Record> fields) {
    for (const DxfField<Record>& field : fields) {
        if (field.code != item.restype) continue;
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, double Record::*>) {
                    const double value = item.resval.rreal;
                    record.*member =
                        field.form == DxfForm::kDegrees ? value * std::numbers::pi / 180.0 : value;
                } else if constexpr (std::is_same_v<Member, Adesk::Int16 Record::*>) {
                    record.*member = item.resval.rint;
                } else if constexpr (std::is_same_v<Member, AcGePoint2d Record::*>) {
                    record.*member = Point2dOf(item);
                } else if constexpr (std::is_same_v<Member, AcGePoint3d Record::*>) {
                    record.*member = PointOf(item);
                } else if constexpr (std::is_same_v<Member, AcGeVector2d Record::*>) {
                    (record.*member).set(item.resval.rpoint[0], item.resval.rpoint[1]);
                } else if constexpr (std::is_same_v<Member, AcGeVector3d Record::*>) {
                    const AcGeVector3d value = VectorOf(item);
                    record.*member = field.form == DxfForm::kUnit ? value.normal() : value;
                }
            },
            field.member);
        return !std::holds_alternative<typename DxfField<Record>::Computed>(field.member);
    }
    return false;
}

// Reads the groups of one subclass into the table's members, handing any other group to
// `other`.
template <class Record, class Other>
Acad::ErrorStatus ReadFields(AcDbDxfFiler* filer, Record& record, DxfFields<Record> fields,
                             Other other) {
    return ReadSubclass(filer, [&](const resbuf& item) {
        if (!ReadField(item, record, fields)) other(item);
    });
}

template <class Record>
Acad::ErrorStatus ReadFields(AcDbDxfFiler* filer, Record& record, DxfFields<Record> fields) {
    return ReadFields(filer, record, fields, [](const resbuf&) {});
}

// A subclass whose groups are all in the table: its marker, then the fields.
template <class Record>
Acad::ErrorStatus WriteSubclassFields(AcDbDxfFiler* filer, const wchar_t* subclass,
                                      const Record& record, DxfFields<Record> fields) {
    filer->writeString(AcDb::kDxfSubclass, subclass);
    return WriteFields(filer, record, fields);
}

template <class Record>
Acad::ErrorStatus ReadSubclassFields(AcDbDxfFiler* filer, const wchar_t* subclass, Record& record,
                                     DxfFields<Record> fields) {
    filer->atSubclassData(subclass);
    return ReadFields(filer, record, fields);
}

}  // namespace platform::db
