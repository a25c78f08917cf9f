#pragma once
// Finds a cell's content entities again among the cellar's candidates: the entities whose
// "KEST_DEZUDI" mark is the handle of the cell's frame. Each entity a cell takes is struck
// from its candidate list when the load's candidates go; meanwhile the cells find theirs
// through the marks' index, which is read once, so a strike each time would only cost a walk
// of the list for every entity of a long profile's cellar.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "dezudi/layout/objects/CellObject.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

// The candidate lists of one load by kind (texts, lines, block references, notes) with
// their ids indexed by the lower-case mark, read once for the whole load.
class CCellCandidates {
public:
    enum Kind : int { Texts = 0, Lines = 1, BlockRefs = 2, Notes = 3 };
    static constexpr int kKinds = 4;

    // The lists stay the caller's; null stands for none.
    CCellCandidates(AcDbObjectIdArray* texts, AcDbObjectIdArray* lines,
                    AcDbObjectIdArray* blockRefs, AcDbObjectIdArray* notes);
    CCellCandidates(const CCellCandidates&) = delete;
    CCellCandidates& operator=(const CCellCandidates&) = delete;
    // Strikes the entities taken from their lists, each strike the last occurrence left.
    ~CCellCandidates();

    // The candidates of the kind marked with the cell handle, in list order.
    AcDbObjectIdArray Marked(Kind kind, const CString& cellHandle);
    // A cell took the entity: it leaves the kind's list when the candidates go.
    void Strike(Kind kind, const AcDbObjectId& id);

private:
    void BuildIndex();

    std::array<AcDbObjectIdArray*, kKinds> m_lists;
    bool m_indexed = false;
    std::map<std::wstring, std::array<AcDbObjectIdArray, kKinds>> m_index;
    std::array<std::vector<AcDbObjectId>, kKinds> m_struck;
};

class CCellObjectCollector {
public:
    explicit CCellObjectCollector(CCellCandidates& candidates) : m_candidates(candidates) {}

    // The cell's objects, grouped by kind in candidate order; always true.
    bool Collect(const CString& cellarHandle, const CString& cellHandle);
    const CellObjectList& GetObjects() const { return m_objects; }

private:
    // Empty: the collector's drivers only read.
    CString m_contextName;
    CellObjectList m_objects;
    CCellCandidates& m_candidates;
};
