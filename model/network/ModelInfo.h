#pragma once
// Base of every network-model object: its identity and its link to one route model.

#include <string>

#include "geometry/core/Point2d.h"
#include "model/network/KestId.h"
#include "model/network/TraceModel.h"

namespace wl {

class CModelInfo {
public:
    CModelInfo();
    explicit CModelInfo(KestId::ObjType kind);
    // A copy is a new object linked to the same route model.
    CModelInfo(const CModelInfo& other);
    // A move relocates the object: number, kind and link go with it.
    CModelInfo(CModelInfo&& other) noexcept;
    virtual ~CModelInfo();

    // Links the object to the route model, which must outlive the link's use.
    virtual bool AddToModel(const CTraceModel& model) = 0;

    const KestId& Id() const { return id; }

protected:
    // Assignment moves data only: the target keeps its number, kind and link.
    CModelInfo& operator=(const CModelInfo& other);
    // Move assignment relocates objects: the two exchange number, kind and link.
    CModelInfo& operator=(CModelInfo&& other) noexcept;

    // A second handle on the same object, for the trace graph: the same number and link.
    struct SameObject {};
    CModelInfo(const CModelInfo& other, SameObject);

    void SaveModel(const CTraceModel& model) { this->model = &model; }

    // kNoLength when unlinked or the route model has no scale.
    double AcadKestToMeter(double length) const;
    double MeterToAcadUnit(double length) const;
    bool GetMarkAtPoint(const kest::geometry::CPoint2d& point, double& mark, bool design) const;
    // The design surface's mark, else the existing surface's, else kNoMark.
    double GetGroundMark(const kest::geometry::CPoint2d& point) const;
    bool GetCoord(const kest::geometry::CPoint2d& point, kest::geometry::CPoint2d& coord) const;
    bool GetAcadPoint(const kest::geometry::CPoint2d& coord, kest::geometry::CPoint2d& point) const;
    void RegisterProblem(const std::wstring& problem) const;

private:
    const CTraceModel* model = nullptr;
    KestId id;
};

}  // namespace wl
