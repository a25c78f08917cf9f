/*
 * Drags a new block reference with the cursor and hands it over, either loose or added to the
 * drawing. During drag(), sampler reads the cursor into m_ptInsert and update moves m_pReference
 * there. The reference is in world form during the drag, goes to UCS form for the caller of the
 * point overload, and is turned back to world form before the id overload appends it.
 */
#include "plinth/jigs/BlockJig.h"

#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/common/EntityTransforms.h"
#include "plinth/jigs/JigSampling.h"

namespace {

// How near the cursor must come to the guiding polyline for the block to follow it.
constexpr double kGuideReach = 1.0;

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

CBlockJig::CBlockJig(AcDbObjectId blockId, double scale)
    : m_blockId(blockId), m_scale(scale, scale, scale) {}

AcEdJig::DragStatus CBlockJig::sampler() {
    if (!m_blockId.isValid()) return kCancel;
    return cmnJigs::SamplePoint(*this, m_ptInsert, m_ptPrevious);
}

Adesk::Boolean CBlockJig::update() {
    return m_pReference->setPosition(m_ptInsert) == Acad::eOk ? Adesk::kTrue : Adesk::kFalse;
}

AcDbBlockReference* CBlockJig::doIt(AcGePoint3d& point) {
    if (!m_blockId.isValid()) return nullptr;
    m_pReference = new AcDbBlockReference(m_ptInsert, m_blockId);
    cmnTransformFuncs::transformToWcs(m_pReference, WorkingDatabase());
    if (m_pReference->setScaleFactors(m_scale) != Acad::eOk) {
        delete m_pReference;
        // entity() returns this pointer, so it is cleared together with the delete.
        m_pReference = nullptr;
        return nullptr;
    }
    setDispPrompt(cmnJigs::kInsertionPrompt);
    if (drag() != kNormal) {
        delete m_pReference;
        m_pReference = nullptr;
        return nullptr;
    }
    cmnTransformFuncs::transformToUcs(m_pReference, WorkingDatabase());
    // The position is read from the reference, not from m_ptInsert: in the guided jig the last
    // cursor point may have been refused by update.
    point = m_pReference->position();
    return m_pReference;
}

AcDbBlockReference* CBlockJig::doIt(AcDbObjectId& id) {
    AcGePoint3d point;
    AcDbBlockReference* reference = doIt(point);
    if (reference == nullptr) return nullptr;
    // The drawing holds world coordinates: the UCS form would put the block at its UCS
    // coordinates read as world ones.
    cmnTransformFuncs::transformToWcs(reference, WorkingDatabase());
    id = append();
    if (id.isNull()) {
        // append did not take the reference, so it is still ours to free.
        delete reference;
        m_pReference = nullptr;
        return nullptr;
    }
    return reference;
}

CBlockByLineJig::CBlockByLineJig(AcDbObjectId& blockId, const AcDbObjectId& polylineId,
                                 double scale)
    : CBlockJig(blockId, scale), m_polylineId(polylineId) {}

Adesk::Boolean CBlockByLineJig::update() {
    AcDbObjectPointer<AcDbPolyline> polyline(m_polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk) return Adesk::kFalse;
    AcGePoint3d closest;
    if (polyline->getClosestPointTo(m_ptInsert, closest, false) != Acad::eOk) return Adesk::kFalse;
    // A cursor 0.8 from the polyline moves the block; at 1.5 the block stays at its last accepted
    // position.
    if (m_ptInsert.distanceTo(closest) > kGuideReach) return Adesk::kFalse;
    return m_pReference->setPosition(m_ptInsert) == Acad::eOk ? Adesk::kTrue : Adesk::kFalse;
}
