/*
 * Carries the DXF groups that no field table takes from reading to writing, and stores them in the
 * binary form. The DXF functions ask AsPairFiler for the filer that knows pairs and positions;
 * where it gives null they do nothing or answer false, so callers pass whatever filer they were
 * given. PlaceKept has to run before a subclass's own groups are written and PutUnplaced after
 * them. The binary writers put a count before their entries, and the readers consume exactly that
 * order.
 */
#include "platform/db/filing/imp/DxfSubclasses.h"

#include <algorithm>
#include <iterator>

#include "platform/base/strings/Utf8.h"
#include "platform/db/filing/DxfPairFiler.h"

namespace platform::db {

bool IsFlatReading(AcDbDxfFiler* filer) {
    const auto* reader = AsPairFiler(filer);
    return reader != nullptr && reader->isReading() && reader->isFlat();
}

// A filer that is not a pair filer is never flat, so WriteWithKept takes its ordinary path and the
// calls that place kept groups do nothing.
bool IsFlatWriting(AcDbDxfFiler* filer) {
    const auto* writer = AsPairFiler(filer);
    return writer != nullptr && !writer->isReading() && !writer->writesMarkers();
}

bool ReadObjectsOwnGroup(AcDbDxfFiler* filer) {
    const auto* reader = AsPairFiler(filer);
    return reader != nullptr && reader->isReading() && reader->readObjectsOwnGroup();
}

void OfferGroupsBeforeMarkers(AcDbDxfFiler* filer, const std::function<bool(const resbuf&)>& take) {
    if (auto* reader = AsPairFiler(filer); reader != nullptr && reader->isReading())
        reader->offerGroupsBeforeMarkers(take);
}

void KeepLastGroup(AcDbDxfFiler* filer, DxfPairs& kept) {
    const auto* reader = AsPairFiler(filer);
    if (reader == nullptr || reader->lastItem() == nullptr) return;
    // The range runs from the start of the last item up to the reading position, so a point that
    // spans three pairs is kept as all three.
    kept.insert(kept.end(), reader->lastItem(), reader->position());
}

void KeepInPlace(AcDbDxfFiler* filer, DxfPairs& kept) {
    if (auto* reader = AsPairFiler(filer)) reader->keepInPlace(kept);
}

void KeepBeforeOwnGroups(AcDbDxfFiler* filer, DxfPairs& kept) {
    if (auto* reader = AsPairFiler(filer)) reader->keepBeforeOwnGroups(kept);
}

void PlaceKept(AcDbDxfFiler* filer, const DxfPairs& kept) {
    if (auto* writer = AsPairFiler(filer)) writer->placeKept(kept);
}

void PutUnplaced(AcDbDxfFiler* filer) {
    if (auto* writer = AsPairFiler(filer)) writer->putUnplaced();
}

// The value read into the item is not used: readItem only moves the filer on, and KeepLastGroup
// copies the pairs just passed.
void KeepRemaining(AcDbDxfFiler* filer, DxfPairs& kept) {
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readItem(&item) == Acad::eOk)
        KeepLastGroup(filer, kept);
}

void KeepTrailing(AcDbDxfFiler* filer, DxfPairs& kept) {
    if (auto* reader = AsPairFiler(filer); reader != nullptr && reader->isReading())
        reader->keepTrailing(kept);
}

// The lists are sized only once, so every call for the same object must pass the same count, with
// the subclass below it. For subclass 1 of 3, the first call makes three empty lists and returns
// the middle one.
DxfPairs& KeptIn(KeptGroups& kept, size_t subclass, size_t count) {
    if (kept.empty()) kept.resize(count);
    return kept[subclass];
}

void KeepTrailingInLast(AcDbDxfFiler* filer, KeptGroups& kept, size_t count) {
    DxfPairs trailing;
    KeepTrailing(filer, trailing);
    if (trailing.empty()) return;
    // The count must be at least 1 here, or the index would wrap round; ReadSubclasses returns
    // early when it has no subclasses.
    DxfPairs& last = KeptIn(kept, count - 1, count);
    last.insert(last.end(), std::make_move_iterator(trailing.begin()),
                std::make_move_iterator(trailing.end()));
}

// One list with pairs keeps all the others too, empty or not, because a list's index is what ties
// it to its subclass.
void DropIfEmpty(KeptGroups& kept) {
    if (std::all_of(kept.begin(), kept.end(), [](const DxfPairs& pairs) { return pairs.empty(); }))
        kept.clear();
}

void PutPairs(AcDbDxfFiler* filer, const DxfPairs& pairs) {
    if (auto* writer = AsPairFiler(filer))
        for (const DxfPair& pair : pairs) writer->writePair(pair.code, pair.text);
}

void WritePairs(AcDbDwgFiler* filer, const DxfPairs& pairs) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(pairs.size()));
    for (const DxfPair& pair : pairs) {
        filer->writeInt32(pair.code);
        filer->writeString(platform::Utf8ToWide(pair.text).c_str());
    }
}

void ReadPairs(AcDbDwgFiler* filer, DxfPairs& pairs) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    pairs.clear();
    AcString text;
    // The status is tested before each pair, so a count larger than the data ends at the first
    // failure.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int32 code = 0;
        filer->readInt32(&code);
        filer->readString(text);
        pairs.push_back({code, platform::WideToUtf8(text.str())});
    }
}

void WriteKeptGroups(AcDbDwgFiler* filer, const KeptGroups& kept) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(kept.size()));
    for (const DxfPairs& pairs : kept) WritePairs(filer, pairs);
}

void ReadKeptGroups(AcDbDwgFiler* filer, KeptGroups& kept) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    kept.clear();
    // Each list is added empty and filled where it stands, so empty lists also come back and the
    // indexes still match the subclasses.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i)
        ReadPairs(filer, kept.emplace_back());
}

}  // namespace platform::db
