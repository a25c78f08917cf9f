#pragma once
// A table's records by name, so that a table of thousands of blocks (one a dimension) finds
// a name without a walk over all of them. It is rebuilt whenever a record's name in its
// drawing may have changed behind its back: renames, undo and file reads all call
// namesChanged(), which leaves the indices of other drawings (a template being read) current.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/data/FoldedNames.h"
#include "platform/db/ids/ObjectId.h"

namespace platform::db {

class RecordNameIndex {
public:
    // The ids among `records` whose name was that name in any letter case when last seen, in
    // the table's order. A caller checks each record's present name and state.
    const std::vector<AcDbObjectId>& candidates(const std::vector<AcDbObjectId>& records,
                                                std::wstring_view name);
    // The record just appended to `records` under that name.
    void added(const std::vector<AcDbObjectId>& records, AcDbObjectId id, std::wstring_view name);
    // The lowest number an anonymous name of that prefix may still be free from; `number`
    // is the one just given out, which stays the lowest until its record is added.
    std::size_t anonymousFrom(const std::vector<AcDbObjectId>& records, wchar_t letter);
    void gaveAnonymous(wchar_t letter, std::size_t number);
    // The table's own records changed in a way the index does not follow.
    void forget() { m_epoch = 0; }
    // Some record of some table of that drawing may have a new name.
    static void namesChanged(const AcDbDatabase* database);

private:
    // Names that differ in letter case only are one key, found without folding a copy.
    using FoldedHash = FoldedHashOf<UpperFoldedChar>;
    using FoldedEqual = FoldedEqualOf<UpperFoldedChar>;

    bool isCurrent(const std::vector<AcDbObjectId>& records);
    // The count of renames in the records' drawing, looked up again only for another drawing.
    std::uint64_t drawingEpoch(const std::vector<AcDbObjectId>& records);
    void rebuild(const std::vector<AcDbObjectId>& records);

    std::unordered_map<std::wstring, std::vector<AcDbObjectId>, FoldedHash, FoldedEqual> m_byName;
    std::unordered_map<wchar_t, std::size_t> m_anonymousFrom;
    std::uint64_t m_epoch = 0;
    std::size_t m_count = 0;
    const AcDbDatabase* m_drawing = nullptr;
    const std::atomic<std::uint64_t>* m_drawingEpoch = nullptr;
};

}  // namespace platform::db
