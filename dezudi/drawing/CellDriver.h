#pragma once
// Draws one cell as its frame, a closed polyline of four vertices carrying the cell's record
// in extended data, and carries the cell's action out on the frame and on its content
// objects through their drivers. A driver lives for one call and owns nothing.

#include "dezudi/drawing/CellObjectCollector.h"
#include "dezudi/layout/cells/Cell.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Vector2d.h"

class CCellDriver {
public:
    CCellDriver(const CString* contextName, CCell* cell, CCellCandidates* candidates,
                const AcGeVector2d* displacement);
    CCellDriver(const CCellDriver&) = delete;
    CCellDriver& operator=(const CCellDriver&) = delete;
    virtual ~CCellDriver() = default;

    // The frame's record and geometry, then, when asked, the objects among the candidates.
    virtual bool Load(bool withObjects);
    // False when the frame or an object could not be carried out.
    virtual bool ApplyAction();
    // Every content object into its entity, or every entity into its object.
    virtual bool UpdateObjectsGrafix(bool store);
    virtual bool Serialize(bool store);
    virtual bool SerializeXData(bool store);
    virtual bool SerializeGrafix(bool store);
    // False for a frame that is not a polyline of four vertices.
    virtual bool WriteFrame();
    virtual bool ReadFrame();
    virtual bool ApplyFrameAction();
    virtual bool CreateFrame();
    virtual bool EraseFrame();
    virtual bool LoadObjects();
    // Stops at the first object that fails; erased objects leave the cell.
    virtual bool ApplyObjectsAction();
    virtual bool ApplyObjectAction(const CCellObjectPtr& object, const AcGeVector2d* displacement);

protected:
    // 48 head, 49 working, 50 union cell.
    virtual int GetGrafixKind() const = 0;
    virtual bool WriteKindRecord(AcDbObject* frame) = 0;
    virtual bool ReadKindRecord(const AcDbObject* frame) = 0;

    CString FrameHandle() const;
    AcGeVector2d Shift() const;

    const CString* m_contextName;
    CCell* m_cell;

private:
    bool WriteCellRecord(AcDbObject* frame) const;
    bool ReadCellRecord(const AcDbObject* frame);

    CCellCandidates* m_candidates;
    const AcGeVector2d* m_displacement;
    // Moving the frame on an update moves the objects in memory too; their drivers then
    // must not shift them again.
    bool m_objectsMoved = false;
};
