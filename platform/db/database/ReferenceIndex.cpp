/*
 * Notes block references as they join or change, and files them under their definition only when a
 * definition is asked for. addDirectReferences first sorts in the pending stubs, then reads that
 * block's list and prunes it on the way. The pending list and the block lists hold stubs, not
 * objects, so what a stub holds is checked again at each question.
 */
#include "platform/db/database/ReferenceIndex.h"

#include <algorithm>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {
namespace {

const AcDbBlockReference* LiveReference(const AcDbStub* stub) {
    if (!stub->hasObject() || stub->isErased()) return nullptr;
    return AcDbBlockReference::cast(stub->object());
}

}  // namespace

void ReferenceIndex::noteJoined(AcDbStub* stub, const AcDbObject& object) {
    if (AcDbBlockReference::cast(&object) != nullptr) m_pending.push_back(stub);
}

void ReferenceIndex::sortInPending() {
    std::sort(m_pending.begin(), m_pending.end());
    m_pending.erase(std::unique(m_pending.begin(), m_pending.end()), m_pending.end());
    // A reference noted again may be listed already: the answer drops the repeat.
    for (AcDbStub* stub : m_pending) {
        if (!stub->hasObject()) continue;
        const auto* reference = AcDbBlockReference::cast(stub->object());
        // A reference whose block is not valid yet is listed nowhere until it is noted again.
        if (reference == nullptr || !reference->blockTableRecord().isValid()) continue;
        m_byBlock[reference->blockTableRecord().stub()].push_back(stub);
    }
    m_pending.clear();
}

void ReferenceIndex::addDirectReferences(const AcDbObjectId& block, std::set<AcDbObjectId>& found) {
    sortInPending();
    const auto listed = m_byBlock.find(block.stub());
    if (listed == m_byBlock.end()) return;
    std::vector<AcDbStub*>& references = listed->second;
    // The predicate collects and prunes in one pass: a live reference to this block goes into
    // `found` and stays listed, while a second listing of the same stub fails the insert and is
    // removed.
    std::erase_if(references, [&](AcDbStub* stub) {
        const AcDbBlockReference* reference = LiveReference(stub);
        if (reference != nullptr && reference->blockTableRecord() == block)
            return !found.insert(AcDbObjectId(stub)).second;
        // An erased reference stays listed: unerasing brings it back without a note.
        return !stub->hasObject() || AcDbBlockReference::cast(stub->object()) == nullptr ||
               reference != nullptr;
    });
}

}  // namespace platform::db
