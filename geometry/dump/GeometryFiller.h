#pragma once
// The geometry dump: points and curves put into a list, saved to a file and read back.
// Add appends one record per entity; after Load, GetKind tells which Get overload reads the
// record at an index. Records keep the order in which they were added or read.

#include <cstdint>
#include <memory>

namespace kest::geometry {

class CCircArc2d;
class CCircArc3d;
class CCompositCurve3d;
class CFourOrderCurve;
class CLine2d;
class CLine3d;
class CLineSegment2d;
class CLineSegment3d;
class CPoint2d;
class CPoint3d;
class CPolyline;
class CPolyline3d;
class CRay2d;
class CRay3d;
class CSegmentLine2d;
class CSegmentLine3d;

class CGeometryFiller {
public:
    enum Format : std::int32_t {
        kText = 0,
        kBinary = 1,
    };

    // An empty filler for the format; null for an unknown format.
    static std::shared_ptr<CGeometryFiller> Create(Format format);

    CGeometryFiller() = default;
    CGeometryFiller(const CGeometryFiller&) = default;
    CGeometryFiller& operator=(const CGeometryFiller&) = default;
    virtual ~CGeometryFiller();

    virtual bool Add(const CCompositCurve3d& curve) = 0;
    virtual bool Add(const CFourOrderCurve& curve) = 0;
    virtual bool Add(const CSegmentLine3d& line) = 0;
    virtual bool Add(const CPolyline3d& line) = 0;
    virtual bool Add(const CCircArc3d& arc) = 0;
    virtual bool Add(const CLineSegment3d& segment) = 0;
    virtual bool Add(const CRay3d& ray) = 0;
    virtual bool Add(const CLine3d& line) = 0;
    virtual bool Add(const CPolyline& line) = 0;
    virtual bool Add(const CSegmentLine2d& line) = 0;
    virtual bool Add(const CCircArc2d& arc) = 0;
    virtual bool Add(const CLineSegment2d& segment) = 0;
    virtual bool Add(const CRay2d& ray) = 0;
    virtual bool Add(const CLine2d& line) = 0;
    virtual bool Add(const CPoint3d& point) = 0;
    virtual bool Add(const CPoint2d& point) = 0;

    virtual int GetCount() const = 0;
    // The kind of the record at the index; 4 (a 2D point's) for an index outside the list.
    virtual int GetKind(int index) const = 0;

    // False for an index outside the list, a record of another kind, or a record whose items
    // do not have the layout of the kind; the entity is changed only on success.
    // The pieces are appended after those the curve holds.
    virtual bool Get(int index, CCompositCurve3d& curve) const = 0;
    virtual bool Get(int index, CFourOrderCurve& curve) const = 0;
    // The points are appended after those the line has.
    virtual bool Get(int index, CSegmentLine3d& line) const = 0;
    virtual bool Get(int index, CPolyline3d& line) const = 0;
    virtual bool Get(int index, CCircArc3d& arc) const = 0;
    virtual bool Get(int index, CLineSegment3d& segment) const = 0;
    virtual bool Get(int index, CRay3d& ray) const = 0;
    virtual bool Get(int index, CLine3d& line) const = 0;
    // The vertices are appended after those the polyline has.
    virtual bool Get(int index, CPolyline& line) const = 0;
    // The points are appended after those the line has.
    virtual bool Get(int index, CSegmentLine2d& line) const = 0;
    virtual bool Get(int index, CCircArc2d& arc) const = 0;
    virtual bool Get(int index, CLineSegment2d& segment) const = 0;
    virtual bool Get(int index, CRay2d& ray) const = 0;
    virtual bool Get(int index, CLine2d& line) const = 0;
    virtual bool Get(int index, CPoint3d& point) const = 0;
    virtual bool Get(int index, CPoint2d& point) const = 0;

    // Replaces the records with those of the file; false, with the records as they were, when
    // the file cannot be read or is not a well-formed dump.
    virtual bool Load(const wchar_t* path) = 0;
    // Writes the records, replacing the file only once all is written; false on any failure,
    // the old file then left as it was.
    virtual bool Save(const wchar_t* path) const = 0;
};

}  // namespace kest::geometry
