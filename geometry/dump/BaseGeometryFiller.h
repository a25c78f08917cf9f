#pragma once
// The record list of the geometry dump and the encoding of every entity kind into records;
// the file formats add only their Load and Save.

#include <vector>

#include "geometry/dump/GeometryFiller.h"
#include "geometry/dump/GeometryRecord.h"

namespace kest::geometry {

class CBaseGeometryFiller : public CGeometryFiller {
public:
    bool Add(const CCompositCurve3d& curve) override;
    bool Add(const CFourOrderCurve& curve) override;
    bool Add(const CSegmentLine3d& line) override;
    bool Add(const CPolyline3d& line) override;
    bool Add(const CCircArc3d& arc) override;
    bool Add(const CLineSegment3d& segment) override;
    bool Add(const CRay3d& ray) override;
    bool Add(const CLine3d& line) override;
    bool Add(const CPolyline& line) override;
    bool Add(const CSegmentLine2d& line) override;
    bool Add(const CCircArc2d& arc) override;
    bool Add(const CLineSegment2d& segment) override;
    bool Add(const CRay2d& ray) override;
    bool Add(const CLine2d& line) override;
    bool Add(const CPoint3d& point) override;
    bool Add(const CPoint2d& point) override;

    int GetCount() const override;
    int GetKind(int index) const override;

    bool Get(int index, CCompositCurve3d& curve) const override;
    bool Get(int index, CFourOrderCurve& curve) const override;
    bool Get(int index, CSegmentLine3d& line) const override;
    bool Get(int index, CPolyline3d& line) const override;
    bool Get(int index, CCircArc3d& arc) const override;
    bool Get(int index, CLineSegment3d& segment) const override;
    bool Get(int index, CRay3d& ray) const override;
    bool Get(int index, CLine3d& line) const override;
    bool Get(int index, CPolyline& line) const override;
    bool Get(int index, CSegmentLine2d& line) const override;
    bool Get(int index, CCircArc2d& arc) const override;
    bool Get(int index, CLineSegment2d& segment) const override;
    bool Get(int index, CRay2d& ray) const override;
    bool Get(int index, CLine2d& line) const override;
    bool Get(int index, CPoint3d& point) const override;
    bool Get(int index, CPoint2d& point) const override;

protected:
    CBaseGeometryFiller() = default;

    // Both formats write and read one token stream.
    bool loadRecords(const wchar_t* path);
    bool saveRecords(const wchar_t* path) const;

private:
    // The record at the index when it has the kind; null otherwise.
    const CGeometryRecord* recordOf(int index, std::int32_t kind) const;
    bool append(std::int32_t kind, std::vector<CGeometryItem> items);

    std::vector<CGeometryRecord> m_records;
};

}  // namespace kest::geometry
