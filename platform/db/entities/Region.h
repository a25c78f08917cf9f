#pragma once
// A region: the plane area one closed outline encloses, kept as the outline's segments in
// the outline's own plane (a normal and an elevation, as a lightweight polyline has them).
// A region read from a file keeps the boundary data of its modeler as it was read (the ACIS
// text) and writes it back, and takes its outline from it where it is one plane face. R2013 and
// later files hold that data in their binary store instead, which keeps it as read: the
// region notes its moves, and the save moves the data; its outline is read from the store when
// first asked for, the file being read by then. A region made in the drawing makes its data
// from the outline, in the form the version holds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/PlanSegment.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/filing/DxfPair.h"

class AcDbRegion : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbRegion);

public:
    AcDbRegion() = default;

    // One new region per closed lightweight polyline, per circle and per closed chain of the
    // array's lines (in any order and direction, in one plane); the caller deletes them.
    // eInvalidInput, and no region, when a curve or chain is open, encloses no area or crosses
    // itself; eNotImplementedYet for other kinds of curve.
    static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments,
                                              AcDbVoidPtrArray& regions);

    bool isNull() const { return m_outline.empty() && storedOutline() == nullptr; }
    const std::vector<platform::db::PlanSegment>& outline() const;
    AcGeVector3d normal() const;
    double elevation() const;
    Acad::ErrorStatus getArea(double& area) const;
    // The modeler data in the binary form R2013 and later files keep in their data store,
    // made at `date` ("Sun Dec 20 06:44:02 2026"), of a region made in the drawing or read as
    // text whose outline or plane polygons were understood; empty for other data read.
    std::string madeModelerBinary(const std::string& date) const;
    // The moves since the region was read, which its data in the file's store takes when saved.
    const AcGeMatrix3d& storedDataMove() const { return m_stored.move(); }
    // A copy of a region whose data is in the file's store carries that data itself.
    bool carriesStoreData() const { return !m_stored.carried().empty(); }
    // The data was read as SAT text that has no binary form here: R2013 and later readers
    // would not find it.
    bool keepsTextOnly() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // The outline and the boundary data follow together; scaling must be uniform.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    // The outline of the data the file's store holds, where the region stands now; null when
    // the region holds its outline itself, or the data is no plane face bounded by one loop.
    const platform::db::ModelerOutline* storedOutline() const;

    static std::unique_ptr<AcDbRegion> madeOf(std::vector<platform::db::PlanSegment> outline,
                                              const AcGeVector3d& normal, double elevation,
                                              const AcDbEntity& from);

    std::vector<platform::db::PlanSegment> m_outline;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
    // The groups after the entity's own, from the modeler's subclass on.
    platform::db::DxfPairs m_modelerData;
    platform::db::StoredDataTrack m_stored;
    // Read once, until the region moves or is read again: a window asks every entity more than
    // once.
    mutable std::optional<std::optional<platform::db::ModelerOutline>> m_storedOutline;
};
