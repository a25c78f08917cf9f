#pragma once
// Objects of one subclass of their own (dictionaries, groups, materials) file their DXF groups
// one way, as table records do: the subclass marker, then the kind's field table. A group no
// field takes is kept where it stood and written back there.

#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/Object.h"

namespace platform::db {

template <class Record>
struct DxfObjectKind {
    const wchar_t* marker;
    DxfFields<Record> fields;
    // Empties what custom fields fill, so that a read starts afresh; null when the table's
    // list members are all there is.
    void (*clear)(Record&) = nullptr;
};

// `Record` gives its data as `static const DxfObjectKind<Record>& dxfKind()`.
template <class Record, class Base = AcDbObject>
class FieldedObject : public Base {
public:
    using Base::Base;

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
        PlaceKept(filer, m_kept);
        Base::dxfOutFields(filer);
        const DxfObjectKind<Record>& kind = Record::dxfKind();
        WriteSubclassFields(filer, kind.marker, static_cast<const Record&>(*this), kind.fields);
        PutUnplaced(filer);
        return filer->filerStatus();
    }

    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        Base::dxfInFields(filer);
        const DxfObjectKind<Record>& kind = Record::dxfKind();
        auto& record = static_cast<Record&>(*this);
        filer->atSubclassData(kind.marker);
        ClearLists(record, kind.fields);
        if (kind.clear != nullptr) kind.clear(record);
        m_kept.clear();
        // Without markers the groups of every object (handle, reactors, owner) come round
        // again here: they are not kept twice.
        ReadFields(filer, record, kind.fields, [&](const resbuf& item) {
            if (FindField<Record>(item.restype, kind.fields) == nullptr &&
                !ReadObjectsOwnGroup(filer))
                KeepInPlace(filer, m_kept);
        });
        if (!IsFlatReading(filer)) KeepTrailing(filer, m_kept);
        return filer->filerStatus();
    }

protected:
    // The groups of its subclass the layer does not interpret, written back where they stood.
    DxfPairs m_kept;
};

}  // namespace platform::db
