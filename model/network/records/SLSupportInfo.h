#pragma once
// Record of a sliding support on the route.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"

namespace wl {

struct SLSupportInfoImpl;

class SLSupportInfo : public CModelRecord<SLSupportInfoImpl, KestId::kSLSupport> {
public:
    SLSupportInfo();
    SLSupportInfo(const SLSupportInfo& other);
    SLSupportInfo(SLSupportInfo&& other) noexcept = default;
    SLSupportInfo& operator=(const SLSupportInfo& other);
    SLSupportInfo& operator=(SLSupportInfo&& other) noexcept = default;

    const wchar_t* GetOrdinateText() const;
    void SetOrdinateText(const wchar_t* text);
    // The marking; the plan numbers supports by it, so it cannot also be the block's name.
    const wchar_t* GetName() const;
    void SetName(const wchar_t* name);
    const wchar_t* GetBlockName() const;
    void SetBlockName(const wchar_t* blockName);
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    kest::geometry::CPoint2d GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    double GetAngle() const;
    void SetAngle(const double& angle);
    double GetHeight() const;
    void SetHeight(const double& height);
    // 0 in a new record, which leaves the plug-in's default height in force.
    double GetDeviceHeight() const;
    void SetDeviceHeight(double height);
    // Sliding supports are all of one type.
    int GetType() const { return 0; }

    double GetMark() const;
    void SetMark(double mark);
};

}  // namespace wl
