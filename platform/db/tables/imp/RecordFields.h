#pragma once
// Every kind of table record files its DXF groups one way: its subclass marker, the name and
// the flags of group 70, then the kind's field table. A group no field takes is kept where it
// stood; a group the record computes is written afresh. The kinds differ only in their data.

#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/tables/SymbolTable.h"

namespace platform::db {

template <class Record>
struct DxfRecordKind {
    const wchar_t* marker;
    DxfFields<Record> fields;
    // The member with the kind's own bits of group 70; null keeps them with the record.
    Adesk::Int16 Record::*ownFlags = nullptr;
    // False where 70 is a field of the table (the block record's units): the head is the name.
    bool flagsInHead = true;
};

// `Record` gives its data as `static const DxfRecordKind<Record>& dxfKind()`.
template <class Record, class Base = AcDbSymbolTableRecord>
class FieldedRecord : public Base {
public:
    using Base::Base;

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
        Base::dxfOutFields(filer);
        const DxfRecordKind<Record>& kind = Record::dxfKind();
        const auto& record = static_cast<const Record&>(*this);
        if (kind.flagsInHead)
            this->writeNameAndFlags(filer, kind.marker, flagsOf(record, kind));
        else
            this->writeName(filer, kind.marker);
        return WriteFields(filer, record, kind.fields);
    }

    // A later 70 is a group of the kind's own (a style's fill colour) and kept. A kind that
    // files its handle in 105 (a dimension style) may hold a 5 of its own (the arrow block an
    // R12 style names): that 5 is kept too, as is a 105 in a kind that files its handle in 5.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        Base::dxfInFields(filer);
        const DxfRecordKind<Record>& kind = Record::dxfKind();
        auto& record = static_cast<Record&>(*this);
        Adesk::Int16& flags = kind.ownFlags != nullptr ? record.*kind.ownFlags : this->m_ownFlags;
        bool sawFlags = false;
        bool inKindsSubclass = false;
        const auto otherHandleGroup = [&](int code) {
            return (code == AcDb::kDxfHandle || code == AcDb::kDxfDimVarHandle) &&
                   code != this->dxfHandleCode();
        };
        constexpr auto isField =
            +[](int code) { return FindField<Record>(code, Record::dxfKind().fields) != nullptr; };
        const auto other = [&](const resbuf& item) {
            if (isField(item.restype)) return;
            const bool flagGroup = item.restype == AcDb::kDxfInt16;
            if (flagGroup && sawFlags)
                return this->keepRepeatedFlags(filer, kind.marker, inKindsSubclass, isField);
            if (this->readNameOrFlags(item, flags)) {
                sawFlags = sawFlags || flagGroup;
                return;
            }
            this->keepGroup(filer, otherHandleGroup(item.restype));
        };
        // Groups between the record's first marker and the kind's are read as the kind's,
        // and kept there.
        if (!filer->atSubclassData(kind.marker)) {
            ReadFields(filer, record, kind.fields, other);
            filer->atSubclassData(kind.marker);
        }
        inKindsSubclass = true;
        return ReadFields(filer, record, kind.fields, other);
    }

private:
    static Adesk::Int16 flagsOf(const Record& record, const DxfRecordKind<Record>& kind) {
        return kind.ownFlags != nullptr ? record.*kind.ownFlags : record.m_ownFlags;
    }
};

}  // namespace platform::db
