#pragma once
// The drivers of the three cell kinds: each adds its host entry and its own record to the
// frame after the record every cell carries.

#include "dezudi/drawing/CellDriver.h"
#include "dezudi/layout/cells/HeadCell.h"
#include "dezudi/layout/cells/WorkingCell.h"
#include "dezudi/layout/parts/Union.h"

class CHeadCellDriver : public CCellDriver {
public:
    CHeadCellDriver(const CString* contextName, CHeadCell* cell, CCellCandidates* candidates,
                    const AcGeVector2d* displacement);
    static CString GetXDataKey() { return L"HEAD_CELL"; }

protected:
    int GetGrafixKind() const override { return 48; }
    bool WriteKindRecord(AcDbObject* frame) override;
    bool ReadKindRecord(const AcDbObject* frame) override;

private:
    CHeadCell* m_head;
};

class CWorkingCellDriver : public CCellDriver {
public:
    CWorkingCellDriver(const CString* contextName, CWorkingCell* cell, CCellCandidates* candidates,
                       const AcGeVector2d* displacement);

protected:
    int GetGrafixKind() const override { return 49; }
    bool WriteKindRecord(AcDbObject* frame) override;
    // A head handle the drawing no longer has leaves the head id as it was.
    bool ReadKindRecord(const AcDbObject* frame) override;

private:
    CWorkingCell* m_working;
};

class CUnionCellDriver : public CCellDriver {
public:
    CUnionCellDriver(const CString* contextName, CUnion* unionOfParts, CCellCandidates* candidates,
                     const AcGeVector2d* displacement);

protected:
    int GetGrafixKind() const override { return 50; }
    bool WriteKindRecord(AcDbObject* frame) override;
    // Members the drawing no longer has are left out.
    bool ReadKindRecord(const AcDbObject* frame) override;

private:
    CUnionCell* m_unionCell;
};
