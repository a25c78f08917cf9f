#include "import/credo/BlockInfo.h"

#include <memory>

#include "import/credo/CadStatus.h"
#include "platform/db/entities/Attribute.h"

namespace credo {

CCredoBlockInfo::CCredoBlockInfo(const AcDbBlockTableRecord* block) : m_block(block) {
    AcDbObjectIdArray references;
    CheckStatus(block->getBlockReferenceIds(references));
    if (references.isEmpty()) CheckStatus(Acad::eNullObjectId);
    CheckStatus(m_reference.open(references[0], AcDb::kForRead));
    const std::unique_ptr<AcDbObjectIterator> attributes(m_reference.object()->attributeIterator());
    for (attributes->start(); !attributes->done(); attributes->step()) {
        const AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
        CheckStatus(attribute.openStatus());
        m_attributes[attribute.object()->tagConst()] = attribute.object()->textStringConst();
    }
}

CString HandleText(const AcDbEntity* entity) {
    AcDbHandle handle;
    entity->getAcDbHandle(handle);
    ACHAR text[32] = {};
    handle.getIntoAsciiBuffer(text, 32);
    return text;
}

}  // namespace credo
