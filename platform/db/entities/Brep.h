#pragma once
// The boundary representation of a region: where a point lies against it.

#include "platform/db/entities/Region.h"

namespace AcBr {

enum ErrorStatus {
    eOk = 0,
    eInvalidInput = 3,
    eUnsuitableTopology = 3004,
    eUninitialisedObject = 3005
};

enum Relation {
    kUnknown = 0,
    kOutside = 1,
    kInside = 2,
    kBoundary = 3,
    kCoincident = 4,
    kTangent = 5,
    kIntersect = 6,
};

}  // namespace AcBr

class AcBrBrep {
public:
    AcBrBrep() = default;

    // A copy of the region's outline; eUnsuitableTopology for any other entity or an empty
    // region.
    AcBr::ErrorStatus set(const AcDbEntity& entity);
    bool isNull() const { return m_outline.empty(); }

    // kBoundary on the outline, kInside or kOutside otherwise; a point off the region's
    // plane is outside.
    AcBr::ErrorStatus getPointRelationToBrep(const AcGePoint3d& point,
                                             AcBr::Relation& relation) const;

private:
    std::vector<platform::db::PlanSegment> m_outline;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
};
