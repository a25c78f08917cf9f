#pragma once
// Drags an existing block reference to its insertion point; the base of the device jigs.

#include "platform/db/entities/BlockReference.h"
#include "platform/ed/Jig.h"

class CBlockRefJig : public AcEdJig {
public:
    // The reference stays the caller's, open as it was.
    explicit CBlockRefJig(AcDbBlockReference* reference);
    ~CBlockRefJig() override = default;
    CBlockRefJig(const CBlockRefJig&) = default;
    CBlockRefJig& operator=(const CBlockRefJig&) = default;

    // The same reference moved, in world coordinates, its attributes with it; null on
    // cancel (the reference then stays transformed to world coordinates). `point` is not
    // written.
    AcDbBlockReference* doIt(AcGePoint3d& point);
    // As above, then the reference is added to the current space.
    AcDbBlockReference* doIt(AcDbObjectId& id);

protected:
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return m_pBlockRef; }

    AcDbBlockReference* m_pBlockRef;
    AcGePoint3d m_ptStart;
    AcGePoint3d m_ptCurrent;
    AcGePoint3d m_ptPrevious;
};
