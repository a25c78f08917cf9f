#pragma once
// Record of a drop on the route.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"

namespace wl {

struct OverfallInfoImpl;

class OverfallInfo : public CModelRecord<OverfallInfoImpl, KestId::kOverfall> {
public:
    OverfallInfo();
    OverfallInfo(const OverfallInfo& other);
    OverfallInfo(OverfallInfo&& other) noexcept = default;
    OverfallInfo& operator=(const OverfallInfo& other);
    OverfallInfo& operator=(OverfallInfo&& other) noexcept = default;

    const wchar_t* GetBlockName() const;
    void SetBlockName(const wchar_t* blockName);
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    bool GetDirection() const;
    void SetDirection(bool direction);
    double GetAngle() const;
    void SetAngle(const double& angle);
    double GetHeight() const;
    void SetHeight(const double& height);
};

}  // namespace wl
