#pragma once
// What is read of one candidate block: its definition, its single reference held open for
// reading, the reference's attributes by tag, and where the block stands in the world.

#include <optional>

#include "import/contract/TopoObject.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace credo {

class CCredoBlockInfo {
public:
    // The definition is the caller's, open for reading, and inserted exactly once. Of two
    // attributes with one tag the later one's text is kept.
    explicit CCredoBlockInfo(const AcDbBlockTableRecord* block);

    const AcDbBlockTableRecord* Block() const { return m_block; }
    const AcDbBlockReference* Reference() const { return m_reference.object(); }
    const TopoAttributes& Attributes() const { return m_attributes; }
    // From the block's frame to the world's: its reference's transform after those of the
    // references of every block that holds it, down from a layout. None when a block on the
    // way is not inserted exactly once, so that the block has no single place in the world.
    const std::optional<AcGeMatrix3d>& ToWorld() const { return m_toWorld; }

private:
    const AcDbBlockTableRecord* m_block;
    AcDbObjectPointer<AcDbBlockReference> m_reference;
    TopoAttributes m_attributes;
    std::optional<AcGeMatrix3d> m_toWorld;
};

// The block's one reference; none when it has none or several.
std::optional<AcDbObjectId> SingleReference(const AcDbBlockTableRecord* block);

// The drawing handle in hexadecimal, without "0x".
CString HandleText(const AcDbEntity* entity);

}  // namespace credo
