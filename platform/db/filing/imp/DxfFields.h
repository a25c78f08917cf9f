#pragma once
// The DXF groups of a record kind, described once as a table of fields: each gives its group
// code and the member it stands for. The same table writes the groups and reads them back.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/imp/DxfDegrees.h"
#include "platform/db/ids/AdsName.h"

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
    // How many of the groups that follow there are: written, and on reading left to the
    // list they count.
    using Count = Adesk::Int32 (*)(const Record&);
    // A group whose value the record turns into its own form: each way has its function.
    // Either may be null: a group written by another field's writer, or one only written.
    struct Custom {
        void (*write)(AcDbDxfFiler* filer, const Record& record, AcDb::DxfCode code);
        void (*read)(AcDbDxfFiler* filer, const resbuf& item, Record& record);
    };
    using Member =
        std::variant<double Record::*, Adesk::Int16 Record::*, Adesk::Int32 Record::*,
                     bool Record::*, AcGePoint2d Record::*, AcGePoint3d Record::*,
                     AcGeVector2d Record::*, AcGeVector3d Record::*, std::wstring Record::*,
                     AcDbObjectId Record::*, std::vector<double> Record::*,
                     std::vector<AcGePoint2d> Record::*, std::vector<AcGePoint3d> Record::*,
                     std::vector<AcDbObjectId> Record::*, std::vector<std::wstring> Record::*,
                     Computed, Count, Custom>;

    int code;
    Member member;
    DxfForm form = DxfForm::kAsIs;
    DxfOmit omit = DxfOmit::kNever;
    // An enumerated group's values, from `first` to `last`; none when `last` is below `first`.
    int first = 0;
    int last = -1;
    // The first version whose files hold the group; older ones are written without it.
    AcDb::AcDbDwgVersion since = AcDb::kDHL_MC0_0;
};

template <class Value>
bool IsOmitted(const Value& value, DxfOmit omit) {
    if (omit == DxfOmit::kNever) return false;
    if constexpr (std::is_same_v<Value, std::wstring>) {
        return omit == DxfOmit::kWhenZero && value.empty();
    } else if constexpr (std::is_same_v<Value, AcDbObjectId>) {
        // An id naming no saved object is written as the null one.
        return omit == DxfOmit::kWhenZero && (!value.isValid() || value.isErased());
    } else if constexpr (std::is_arithmetic_v<Value>) {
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

template <class Member>
constexpr bool IsList = false;
template <class Record, class Value>
constexpr bool IsList<std::vector<Value> Record::*> = true;

// The version the filer writes for.
inline AcDb::AcDbDwgVersion WrittenVersion(const AcDbDxfFiler* filer) {
    AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion maintenance{};
    filer->dwgVersion(version, maintenance);
    return version;
}

template <class Record>
Acad::ErrorStatus WriteFields(AcDbDxfFiler* filer, const Record& record, DxfFields<Record> fields) {
    std::optional<AcDb::AcDbDwgVersion> version;
    for (const DxfField<Record>& field : fields) {
        if (field.since != AcDb::kDHL_MC0_0) {
            if (!version) version = WrittenVersion(filer);
            if (*version < field.since) continue;
        }
        const auto code = static_cast<AcDb::DxfCode>(field.code);
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, typename DxfField<Record>::Custom>) {
                    if (member.write != nullptr) member.write(filer, record, code);
                } else if constexpr (std::is_same_v<Member, typename DxfField<Record>::Computed>) {
                    filer->writeDouble(code, member(record));
                } else if constexpr (std::is_same_v<Member, typename DxfField<Record>::Count>) {
                    filer->writeInt32(code, member(record));
                } else if (IsOmitted(record.*member, field.omit)) {
                    return;
                } else if constexpr (std::is_same_v<Member, double Record::*>) {
                    if (field.form == DxfForm::kDegrees)
                        filer->writeAngle(code, record.*member);
                    else
                        filer->writeDouble(code, record.*member);
                } else if constexpr (std::is_same_v<Member, std::wstring Record::*>) {
                    filer->writeString(code, (record.*member).c_str());
                } else if constexpr (std::is_same_v<Member, std::vector<std::wstring> Record::*>) {
                    for (const auto& value : record.*member)
                        filer->writeString(code, value.c_str());
                } else if constexpr (IsList<Member>) {
                    for (const auto& value : record.*member) filer->writeItem(code, value);
                } else {
                    filer->writeItem(code, record.*member);
                }
            },
            field.member);
    }
    return filer->filerStatus();
}

template <class Record>
const DxfField<Record>* FindField(int code, DxfFields<Record> fields) {
    for (const DxfField<Record>& field : fields)
        if (field.code == code) return &field;
    return nullptr;
}

// Whether the record computes the field's value rather than holding it.
template <class Record>
bool IsComputed(const DxfField<Record>& field) {
    return std::holds_alternative<typename DxfField<Record>::Computed>(field.member) ||
           std::holds_alternative<typename DxfField<Record>::Count>(field.member);
}

// A group into the member of its field; a list member takes one more value.
template <class Record>
void FillField(const resbuf& item, Record& record, const DxfField<Record>& field) {
    std::visit(
        [&](auto member) {
            using Member = decltype(member);
            if constexpr (std::is_same_v<Member, double Record::*>) {
                const double value = item.resval.rreal;
                record.*member =
                    field.form == DxfForm::kDegrees ? RadiansOfDxfDegrees(value) : value;
            } else if constexpr (std::is_same_v<Member, Adesk::Int16 Record::*>) {
                record.*member = item.resval.rint;
            } else if constexpr (std::is_same_v<Member, Adesk::Int32 Record::*>) {
                record.*member = item.resval.rlong;
            } else if constexpr (std::is_same_v<Member, bool Record::*>) {
                record.*member = item.resval.rint != 0;
            } else if constexpr (std::is_same_v<Member, AcGePoint2d Record::*>) {
                record.*member = Point2dOf(item);
            } else if constexpr (std::is_same_v<Member, AcGePoint3d Record::*>) {
                record.*member = PointOf(item);
            } else if constexpr (std::is_same_v<Member, AcGeVector2d Record::*>) {
                (record.*member).set(item.resval.rpoint[0], item.resval.rpoint[1]);
            } else if constexpr (std::is_same_v<Member, AcGeVector3d Record::*>) {
                const AcGeVector3d value = VectorOf(item);
                // A direction of unit length stays as read: made unit again, its last digits
                // could change from one save to the next.
                record.*member =
                    field.form == DxfForm::kUnit && !value.isUnitLength() ? value.normal() : value;
            } else if constexpr (std::is_same_v<Member, std::wstring Record::*>) {
                record.*member = item.resval.rstring != nullptr ? item.resval.rstring : L"";
            } else if constexpr (std::is_same_v<Member, AcDbObjectId Record::*>) {
                acdbGetObjectId(record.*member, item.resval.rlname);
            } else if constexpr (std::is_same_v<Member, std::vector<double> Record::*>) {
                (record.*member).push_back(item.resval.rreal);
            } else if constexpr (std::is_same_v<Member, std::vector<AcGePoint2d> Record::*>) {
                (record.*member).push_back(Point2dOf(item));
            } else if constexpr (std::is_same_v<Member, std::vector<AcGePoint3d> Record::*>) {
                (record.*member).push_back(PointOf(item));
            } else if constexpr (std::is_same_v<Member, std::vector<AcDbObjectId> Record::*>) {
                acdbGetObjectId((record.*member).emplace_back(), item.resval.rlname);
            } else if constexpr (std::is_same_v<Member, std::vector<std::wstring> Record::*>) {
                (record.*member)
                    .emplace_back(item.resval.rstring != nullptr ? item.resval.rstring : L"");
            }
        },
        field.member);
}

// Empties the list members, so a read fills them afresh.
template <class Record>
void ClearLists(Record& record, DxfFields<Record> fields) {
    for (const DxfField<Record>& field : fields)
        std::visit(
            [&](auto member) {
                if constexpr (IsList<decltype(member)>) (record.*member).clear();
            },
            field.member);
}

// Fills the member of the field the group belongs to; false when no field of the table
// takes the group.
template <class Record>
bool ReadField(const resbuf& item, Record& record, DxfFields<Record> fields) {
    const DxfField<Record>* field = FindField<Record>(item.restype, fields);
    if (field == nullptr || IsComputed(*field)) return false;
    FillField(item, record, *field);
    return true;
}

// An enumerated group out of its field's range leaves the member at its value, the default.
template <class Record>
bool TakeChecked(AcDbDxfFiler* filer, const resbuf& item, Record& record,
                 const DxfField<Record>& field) {
    if (const auto* custom = std::get_if<typename DxfField<Record>::Custom>(&field.member)) {
        if (custom->read == nullptr) return false;
        custom->read(filer, item, record);
        return true;
    }
    if (field.last >= field.first && !InRange(filer, item, field.first, field.last)) return false;
    FillField(item, record, field);
    return true;
}

// Hands the groups of the object's own that a file put before its first subclass marker to
// `take` while it takes them; nothing for other filers.
void OfferGroupsBeforeMarkers(AcDbDxfFiler* filer, const std::function<bool(const resbuf&)>& take);

// Other readers take an object's groups before its first marker as their subclass's: each
// goes to the first subclass whose table has a field of its code.
template <class Record>
void TakeGroupsBeforeMarkers(AcDbDxfFiler* filer, Record& record, DxfFields<Record> fields) {
    // Called for every subclass of every object read: the taker captures one reference, which
    // std::function holds without allocating.
    struct Taker {
        AcDbDxfFiler* filer;
        Record& record;
        DxfFields<Record> fields;
    } taker{filer, record, fields};
    OfferGroupsBeforeMarkers(filer, [&taker](const resbuf& item) {
        const DxfField<Record>* field = FindField<Record>(item.restype, taker.fields);
        return field != nullptr && !IsComputed(*field) &&
               TakeChecked(taker.filer, item, taker.record, *field);
    });
}

// Reads the groups of one subclass into the table's members, handing any other group to
// `other`; groups of the table's codes before the object's first marker are its own too.
template <class Record, class Other>
Acad::ErrorStatus ReadFields(AcDbDxfFiler* filer, Record& record, DxfFields<Record> fields,
                             Other other) {
    TakeGroupsBeforeMarkers(filer, record, fields);
    return ReadSubclass(filer, [&](const resbuf& item) {
        const DxfField<Record>* field = FindField<Record>(item.restype, fields);
        if (field == nullptr || IsComputed(*field))
            other(item);
        else
            TakeChecked(filer, item, record, *field);
    });
}

template <class Record>
Acad::ErrorStatus ReadFields(AcDbDxfFiler* filer, Record& record, DxfFields<Record> fields) {
    return ReadFields(filer, record, fields, [](const resbuf&) {});
}

// Reads a record whose groups follow each other in table order from the groups that come
// next: a field whose group is not next keeps its value, a list takes the consecutive groups
// of its code, and the first group of no field is left for the next reader.
template <class Record>
Acad::ErrorStatus ReadInOrder(AcDbDxfFiler* filer, Record& record, DxfFields<Record> fields) {
    ClearLists(record, fields);
    resbuf item;
    for (const DxfField<Record>& field : fields) {
        const bool list =
            std::visit([](auto member) { return IsList<decltype(member)>; }, field.member);
        while (filer->readItem(&item) == Acad::eOk) {
            if (item.restype != field.code) {
                filer->pushBackItem();
                break;
            }
            if (!IsComputed(field)) TakeChecked(filer, item, record, field);
            if (!list) break;
        }
    }
    return filer->filerStatus();
}

// The code of the group that comes next; -1 at the end of the object.
inline int NextCode(AcDbDxfFiler* filer) {
    resbuf item;
    if (filer->readItem(&item) != Acad::eOk) return -1;
    filer->pushBackItem();
    return item.restype;
}

// Calls `visit` with the member of every field the record holds as it is rather than
// computes or turns into a form of its own.
template <class Record, class Visit>
void ForEachHeldMember(DxfFields<Record> fields, Visit visit) {
    for (const DxfField<Record>& field : fields)
        if (!IsComputed(field) &&
            !std::holds_alternative<typename DxfField<Record>::Custom>(field.member))
            std::visit(visit, field.member);
}

// The same table drives the binary filer: the members in table order, a list after its size.
template <class Record>
Acad::ErrorStatus WriteDwgFields(AcDbDwgFiler* filer, const Record& record,
                                 DxfFields<Record> fields) {
    ForEachHeldMember<Record>(fields, [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, std::wstring Record::*>) {
            filer->writeString((record.*member).c_str());
        } else if constexpr (std::is_same_v<Member, AcDbObjectId Record::*>) {
            filer->writeHardPointerId(AcDbHardPointerId(record.*member));
        } else if constexpr (IsList<Member>) {
            filer->writeUInt32(static_cast<Adesk::UInt32>((record.*member).size()));
            for (const auto& value : record.*member) {
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, AcDbObjectId>)
                    filer->writeHardPointerId(AcDbHardPointerId(value));
                else if constexpr (std::is_same_v<Value, std::wstring>)
                    filer->writeString(value.c_str());
                else
                    filer->writeItem(value);
            }
        } else if constexpr (std::is_member_object_pointer_v<Member>) {
            filer->writeItem(record.*member);
        }
    });
    return filer->filerStatus();
}

template <class Record>
Acad::ErrorStatus ReadDwgFields(AcDbDwgFiler* filer, Record& record, DxfFields<Record> fields) {
    ForEachHeldMember<Record>(fields, [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, std::wstring Record::*>) {
            AcString text;
            filer->readString(text);
            record.*member = text.str();
        } else if constexpr (std::is_same_v<Member, AcDbObjectId Record::*>) {
            AcDbHardPointerId id;
            filer->readHardPointerId(&id);
            record.*member = id;
        } else if constexpr (IsList<Member>) {
            Adesk::UInt32 size = 0;
            filer->readUInt32(&size);
            (record.*member).clear();
            for (Adesk::UInt32 i = 0; i < size && filer->filerStatus() == Acad::eOk; ++i) {
                auto& value = (record.*member).emplace_back();
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, AcDbObjectId>) {
                    AcDbHardPointerId id;
                    filer->readHardPointerId(&id);
                    value = id;
                } else if constexpr (std::is_same_v<Value, std::wstring>) {
                    AcString text;
                    filer->readString(text);
                    value = text.str();
                } else {
                    filer->readItem(&value);
                }
            }
        } else if constexpr (std::is_member_object_pointer_v<Member>) {
            filer->readItem(&(record.*member));
        }
    });
    return filer->filerStatus();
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
