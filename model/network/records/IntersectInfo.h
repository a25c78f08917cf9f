#pragma once
// Record of a crossing of the route with another utility.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"
#include "model/network/records/RecordTypes.h"

namespace wl {

struct IntersectInfoImpl;

class IntersectInfo : public CModelRecord<IntersectInfoImpl, KestId::kIntersect> {
public:
    IntersectInfo();
    IntersectInfo(const IntersectInfo& other);
    IntersectInfo(IntersectInfo&& other) noexcept = default;
    IntersectInfo& operator=(const IntersectInfo& other);
    IntersectInfo& operator=(IntersectInfo&& other) noexcept = default;

    // The type code of the crossed utility, which is also the crossing's ordinate text.
    const wchar_t* GetIntersectType() const;
    void SetIntersectType(const wchar_t* type);
    const wchar_t* GetOrdinateText() const;
    void SetOrdinateText(const wchar_t* text);
    const wchar_t* GetName() const;
    void SetName(const wchar_t* name);
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    kest::geometry::CPoint2d GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    // Millimetres; a case diameter of 0 means no case.
    double GetDiameter() const;
    void SetDiameter(double diameter);
    double GetDiameterCase() const;
    void SetDiameterCase(double diameter);
    double GetMinDistanceInLight() const;
    void SetMinDistanceInLight(double distance);
    // Metres: below the ground for location 0, above it for location 1.
    double GetDepth() const;
    void SetDepth(double depth);
    double GetSeaLevelMark() const;
    void SetSeaLevelMark(double mark);
    double GetAngle() const;
    void SetAngle(double angle);
    double GetFactDistInLight() const;
    void SetFactDistInLight(double distance);
    bool GetTraceIsInCanal() const;
    void SetTraceIsInCanal(bool inCanal);
    ProfInfoType::Type GetProfileType() const;
    void SetProfileType(ProfInfoType::Type type);
    ProfInfoType::Location GetDepthHeightMark() const;
    void SetDepthHeightMark(ProfInfoType::Location location);

    // The mark of the crossed pipe's axis; below kNoMark by its depth when it rests on a
    // ground that has no mark at the position.
    double GetMark() const;
    // Fixes the height as an absolute mark.
    void SetMark(double mark);
    // Depth (or, for location 1, height) as stored; for an absolute mark kNoMark less the
    // mark.
    double CalcDepth() const;
    // Crossings of the own network carry the type code "WL".
    bool IsProjectState() const;

private:
    double AxisOffset() const;
    double PipeRadius() const;
    double GroundMark() const;
};

}  // namespace wl
