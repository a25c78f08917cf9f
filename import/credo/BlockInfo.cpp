/*
 * Reads a block through its first reference: the attributes by tag and the transform that carries
 * the block's frame into the world. The constructor opens that reference, fills the attributes and
 * then climbs from owner to owner until it reaches a layout. A failed open throws through
 * CheckStatus, while a block without a single place in the world just gets an empty transform.
 */
#include "import/credo/BlockInfo.h"

#include <memory>
#include <set>

#include "import/credo/CadStatus.h"
#include "platform/db/entities/Attribute.h"

namespace credo {
namespace {

std::optional<AcGeMatrix3d> PlacementInWorld(const AcDbBlockReference* reference) {
    AcGeMatrix3d transform = reference->blockTransform();
    std::set<AcDbObjectId> passed;
    for (AcDbObjectId owner = reference->ownerId();;) {
        const AcDbObjectPointer<AcDbBlockTableRecord> holder(owner, AcDb::kForRead);
        CheckStatus(holder.openStatus());
        if (holder->isLayout()) return transform;
        // A block that nests itself is never placed.
        if (!passed.insert(owner).second) return std::nullopt;
        const std::optional<AcDbObjectId> single = SingleReference(holder.object());
        if (!single) return std::nullopt;
        const AcDbObjectPointer<AcDbBlockReference> outer(*single, AcDb::kForRead);
        CheckStatus(outer.openStatus());
        // The outer transform goes on the left, so a point passes through the inner reference
        // first: inner A held by outer B gives B * A.
        transform = outer->blockTransform() * transform;
        owner = outer->ownerId();
    }
}

}  // namespace

CCredoBlockInfo::CCredoBlockInfo(const AcDbBlockTableRecord* block) : m_block(block) {
    AcDbObjectIdArray references;
    CheckStatus(block->getBlockReferenceIds(references));
    // Throws before references[0] is read from an empty array.
    if (references.isEmpty()) CheckStatus(Acad::eNullObjectId);
    CheckStatus(m_reference.open(references[0], AcDb::kForRead));
    const std::unique_ptr<AcDbObjectIterator> attributes(m_reference.object()->attributeIterator());
    for (attributes->start(); !attributes->done(); attributes->step()) {
        const AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
        CheckStatus(attribute.openStatus());
        m_attributes[attribute.object()->tagConst()] = attribute.object()->textStringConst();
    }
    m_toWorld = PlacementInWorld(m_reference.object());
}

std::optional<AcDbObjectId> SingleReference(const AcDbBlockTableRecord* block) {
    AcDbObjectIdArray references;
    CheckStatus(block->getBlockReferenceIds(references));
    if (references.length() != 1) return std::nullopt;
    return references[0];
}

CString HandleText(const AcDbEntity* entity) {
    AcDbHandle handle;
    entity->getAcDbHandle(handle);
    // A 64-bit handle has at most 16 hexadecimal digits, so the buffer also has room for the
    // closing zero.
    ACHAR text[32] = {};
    handle.getIntoAsciiBuffer(text, 32);
    return text;
}

}  // namespace credo
