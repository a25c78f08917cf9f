#pragma once
// The block references of a database by the definition they insert, so that a definition
// finds its references without a walk over the whole drawing. A reference that joins the
// database or changes its block is noted and sorted in at the next question, when its block
// is known also for a reference read from a file; what has since been erased, deleted or
// pointed at another block is passed over and dropped when the definition is asked.

#include <set>
#include <unordered_map>
#include <vector>

#include "platform/db/ids/ObjectId.h"

class AcDbObject;
class AcDbStub;

namespace platform::db {

class ReferenceIndex {
public:
    // Any object; only block references are kept.
    void noteJoined(AcDbStub* stub, const AcDbObject& object);
    // A reference of the database whose block may have changed.
    void noteChanged(AcDbStub* stub) { m_pending.push_back(stub); }
    // The live references that insert `block` itself.
    void addDirectReferences(const AcDbObjectId& block, std::set<AcDbObjectId>& found);

private:
    void sortInPending();

    std::unordered_map<const AcDbStub*, std::vector<AcDbStub*>> m_byBlock;
    std::vector<AcDbStub*> m_pending;
};

}  // namespace platform::db
