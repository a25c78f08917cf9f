#pragma once
// What is read of one candidate block: its definition, its single reference held open for
// reading, and the reference's attributes by tag.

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

private:
    const AcDbBlockTableRecord* m_block;
    AcDbObjectPointer<AcDbBlockReference> m_reference;
    TopoAttributes m_attributes;
};

// The drawing handle in hexadecimal, without "0x".
CString HandleText(const AcDbEntity* entity);

}  // namespace credo
