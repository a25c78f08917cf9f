/*
 * Drags a block reference that the caller already has, then updates its attributes. The
 * constructor notes the start position, sampler and update move the reference with the cursor, and
 * doIt hands the start to updateBlockRefAttributes once the drag has ended normally.
 */
#include "plinth/jigs/BlockRefJig.h"

#include "platform/db/database/HostServices.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/jigs/JigSampling.h"

CBlockRefJig::CBlockRefJig(AcDbBlockReference* reference) : m_pBlockRef(reference) {
    if (m_pBlockRef != nullptr) m_ptStart = m_pBlockRef->position();
}

AcEdJig::DragStatus CBlockRefJig::sampler() {
    if (m_pBlockRef == nullptr) return kCancel;
    return cmnJigs::SamplePoint(*this, m_ptCurrent, m_ptPrevious);
}

Adesk::Boolean CBlockRefJig::update() {
    return m_pBlockRef->setPosition(m_ptCurrent) == Acad::eOk ? Adesk::kTrue : Adesk::kFalse;
}

AcDbBlockReference* CBlockRefJig::doIt(AcGePoint3d&) {
    if (m_pBlockRef == nullptr) return nullptr;
    cmnTransformFuncs::transformToWcs(m_pBlockRef,
                                      acdbHostApplicationServices()->workingDatabase());
    // A prompt set beforehand is kept.
    if (dispPrompt() == nullptr) setDispPrompt(cmnJigs::kInsertionPrompt);
    if (drag() != kNormal) return nullptr;
    // The start was read before transformToWcs, so it is brought to world coordinates to match the
    // moved reference.
    m_ptStart = cmnTransformFuncs::ucsToWcs(m_ptStart);
    cmnAcadDB::updateBlockRefAttributes(m_ptStart, m_pBlockRef);
    return m_pBlockRef;
}

AcDbBlockReference* CBlockRefJig::doIt(AcDbObjectId& id) {
    AcGePoint3d point;
    AcDbBlockReference* reference = doIt(point);
    if (reference == nullptr) return nullptr;
    id = append();
    // On failure nothing is deleted, because the reference belongs to the caller.
    return id.isNull() ? nullptr : reference;
}
