#pragma once
// Record of a pumping station on the route.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"

namespace wl {

struct PumpPlantInfoImpl;

class PumpPlantInfo : public CModelRecord<PumpPlantInfoImpl, KestId::kPumpPlant> {
public:
    PumpPlantInfo();
    PumpPlantInfo(const PumpPlantInfo& other);
    PumpPlantInfo(PumpPlantInfo&& other) noexcept = default;
    PumpPlantInfo& operator=(const PumpPlantInfo& other);
    PumpPlantInfo& operator=(PumpPlantInfo&& other) noexcept = default;

    const wchar_t* GetName() const;
    void SetName(const wchar_t* name);
    const wchar_t* GetOrdinateText() const;
    void SetOrdinateText(const wchar_t* text);
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    kest::geometry::CPoint2d GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    double GetAngle() const;
    void SetAngle(const double& angle);
    // Pressures in the supply and the return line.
    double GetPodPress() const;
    void SetPodPress(double pressure);
    double GetObrPress() const;
    void SetObrPress(double pressure);

    double GetMark() const;
    void SetMark(double mark);
};

}  // namespace wl
