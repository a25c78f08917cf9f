#pragma once
// Classes whose groups stand in one or more subclasses, each described by a field table.
// Whatever a table does not take stays with its subclass as the pairs it came from, and is
// written back where it stood among the subclass's fields: nothing a drawing held is lost or
// moved on a save.

#include <span>
#include <type_traits>
#include <vector>

#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/imp/DxfFields.h"

namespace platform::db {

template <class Record>
struct DxfSubclass {
    const wchar_t* marker;
    DxfFields<Record> fields;
};

// The record's type decides; a list of a fixed size is taken as it is.
template <class Record>
using DxfSubclassList = std::type_identity_t<std::span<const DxfSubclass<Record>>>;

// Per subclass, the groups no table took, in file order.
using KeptGroups = std::vector<DxfPairs>;

// Whether the filer reads an object of the oldest versions, which has no subclass markers.
bool IsFlatReading(AcDbDxfFiler* filer);
// Whether the filer writes such an object.
bool IsFlatWriting(AcDbDxfFiler* filer);
// Whether the group just read is one an object without markers takes for itself, not kept.
bool ReadObjectsOwnGroup(AcDbDxfFiler* filer);
// The pairs of the group the filer has just read, for keeping; nothing for other filers.
void KeepLastGroup(AcDbDxfFiler* filer, DxfPairs& kept);
// The same, with the place it stood in, to be written back there.
void KeepInPlace(AcDbDxfFiler* filer, DxfPairs& kept);
// The same, placed before the subclass's own groups whatever it followed: a group of a
// vertex read before the first vertex, which anywhere after it would be the last vertex's.
void KeepBeforeOwnGroups(AcDbDxfFiler* filer, DxfPairs& kept);
// Groups kept in place go after the pairs they followed from now on, to the end of the object;
// for the object's own writing, before anything else of it is written.
void PlaceKept(AcDbDxfFiler* filer, const DxfPairs& kept);
// Writes those whose place did not come; at the end of the object.
void PutUnplaced(AcDbDxfFiler* filer);
// Keeps the groups up to the extended data or the end of the object.
void KeepRemaining(AcDbDxfFiler* filer, DxfPairs& kept);
// The same for groups kept in place: they go back at the end, after the last subclass.
void KeepTrailing(AcDbDxfFiler* filer, DxfPairs& kept);
// The list of one of `count` subclasses. Most objects keep nothing, so the lists are made
// when the first group is kept.
DxfPairs& KeptIn(KeptGroups& kept, size_t subclass, size_t count);
// KeepTrailing into the last of `count` lists, made only when something trails.
void KeepTrailingInLast(AcDbDxfFiler* filer, KeptGroups& kept, size_t count);
// Nothing kept is no list at all, as on an object made in memory.
void DropIfEmpty(KeptGroups& kept);
// Kept pairs written back as they were.
void PutPairs(AcDbDxfFiler* filer, const DxfPairs& pairs);
void WritePairs(AcDbDwgFiler* filer, const DxfPairs& pairs);
void ReadPairs(AcDbDwgFiler* filer, DxfPairs& pairs);
void WriteKeptGroups(AcDbDwgFiler* filer, const KeptGroups& kept);
void ReadKeptGroups(AcDbDwgFiler* filer, KeptGroups& kept);

// Writes one subclass with the groups kept in it, each after the pair it followed when read
// and the rest at its end; `write` writes the marker and the subclass's own groups. Without
// markers the kept groups stay out: a reader of that form cannot tell them from the groups
// of the entity's other classes, and drops them.
template <class Write>
void WriteWithKept(AcDbDxfFiler* filer, const KeptGroups& kept, size_t subclass, Write write) {
    if (subclass >= kept.size() || IsFlatWriting(filer)) {
        write();
        return;
    }
    PlaceKept(filer, kept[subclass]);
    write();
    PutUnplaced(filer);
}

template <class Record>
Acad::ErrorStatus WriteSubclasses(AcDbDxfFiler* filer, const Record& record,
                                  DxfSubclassList<Record> subclasses, const KeptGroups& kept) {
    for (size_t i = 0; i < subclasses.size(); ++i)
        WriteWithKept(filer, kept, i, [&] {
            WriteSubclassFields(filer, subclasses[i].marker, record, subclasses[i].fields);
        });
    return filer->filerStatus();
}

// A group goes to the field of its own subclass's table, or of another subclass's where a
// writer put it there; one no table takes is kept. Groups after the last subclass (of a
// subclass the class does not know) are kept with the last, unless a derived class reads on.
template <class Record>
Acad::ErrorStatus ReadSubclasses(AcDbDxfFiler* filer, Record& record,
                                 DxfSubclassList<Record> subclasses, KeptGroups& kept,
                                 bool keepTrailing = true) {
    kept.clear();
    if (subclasses.empty()) return filer->filerStatus();
    for (const DxfSubclass<Record>& subclass : subclasses) ClearLists(record, subclass.fields);
    const bool flat = IsFlatReading(filer);
    auto fieldOf = [&](int code, size_t own) {
        const DxfField<Record>* field = FindField<Record>(code, subclasses[own].fields);
        for (size_t i = 0; field == nullptr && i < subclasses.size(); ++i)
            field = FindField<Record>(code, subclasses[i].fields);
        return field;
    };
    // Every class of a flat object sees all of its groups, so the first reads them all.
    const size_t read = flat ? 1 : subclasses.size();
    for (size_t i = 0; i < read; ++i) {
        filer->atSubclassData(subclasses[i].marker);
        if (!flat) TakeGroupsBeforeMarkers(filer, record, subclasses[i].fields);
        ReadSubclass(filer, [&](const resbuf& item) {
            if (const DxfField<Record>* field = fieldOf(item.restype, i)) {
                if (!IsComputed(*field)) TakeChecked(filer, item, record, *field);
            } else if (!flat) {
                KeepInPlace(filer, KeptIn(kept, i, subclasses.size()));
            }
        });
    }
    if (keepTrailing && !flat) KeepTrailingInLast(filer, kept, subclasses.size());
    DropIfEmpty(kept);
    return filer->filerStatus();
}

// The binary form: every subclass's members, then the kept groups.
template <class Record>
Acad::ErrorStatus WriteDwgSubclasses(AcDbDwgFiler* filer, const Record& record,
                                     DxfSubclassList<Record> subclasses, const KeptGroups& kept) {
    for (const DxfSubclass<Record>& subclass : subclasses)
        WriteDwgFields(filer, record, subclass.fields);
    WriteKeptGroups(filer, kept);
    return filer->filerStatus();
}

template <class Record>
Acad::ErrorStatus ReadDwgSubclasses(AcDbDwgFiler* filer, Record& record,
                                    DxfSubclassList<Record> subclasses, KeptGroups& kept) {
    for (const DxfSubclass<Record>& subclass : subclasses)
        ReadDwgFields(filer, record, subclass.fields);
    ReadKeptGroups(filer, kept);
    return filer->filerStatus();
}

}  // namespace platform::db
