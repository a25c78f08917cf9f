#pragma once
// Places a new reference to a block definition with a given scale, the block following the
// cursor; the guided variant follows it only near a polyline.

#include "platform/db/entities/BlockReference.h"
#include "platform/ed/Jig.h"
#include "platform/ge/Scale.h"

class CBlockJig : public AcEdJig {
public:
    CBlockJig(AcDbObjectId blockId, double scale);
    ~CBlockJig() override = default;
    CBlockJig(const CBlockJig&) = default;
    CBlockJig& operator=(const CBlockJig&) = default;

    // The new reference in UCS form, not in a database and owned by the caller, with its
    // position in `point`; null on failure or cancel.
    AcDbBlockReference* doIt(AcGePoint3d& point);
    // Non-null when the reference was placed in the current space; reach it through `id`.
    AcDbBlockReference* doIt(AcDbObjectId& id);

protected:
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return m_pReference; }

    AcDbBlockReference* m_pReference = nullptr;
    AcGePoint3d m_ptInsert;
    AcDbObjectId m_blockId;
    AcGePoint3d m_ptPrevious;
    AcGeScale3d m_scale;
};

class CBlockByLineJig : public CBlockJig {
public:
    // The caller's polyline id must outlive the jig.
    CBlockByLineJig(AcDbObjectId& blockId, const AcDbObjectId& polylineId, double scale);
    ~CBlockByLineJig() override = default;

    // The block moves to the cursor only within one drawing unit of the polyline.
    Adesk::Boolean update() override;

private:
    const AcDbObjectId& m_polylineId;
};
