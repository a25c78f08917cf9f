#pragma once
// Record of a valve point on the profile, with the valve chosen for each net.

#include <map>
#include <string>

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"

namespace wl {

// The pipe and the valve chosen for one net.
struct ValveInfo {
    std::wstring pipe;
    std::wstring valve;
};

struct ProfValveInfoImpl;

class ProfValveInfo : public CModelRecord<ProfValveInfoImpl, KestId::kProfValve> {
public:
    // By net name.
    using ValveMap = std::map<std::wstring, ValveInfo>;

    ProfValveInfo();
    ProfValveInfo(const ProfValveInfo& other);
    ProfValveInfo(ProfValveInfo&& other) noexcept = default;
    ProfValveInfo& operator=(const ProfValveInfo& other);
    ProfValveInfo& operator=(ProfValveInfo&& other) noexcept = default;

    const ValveMap& GetValveMap() const;
    ValveMap& GetValveMap4M();
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    kest::geometry::CPoint2d GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    // Air valves rather than drain valves.
    bool IsAir() const;
    void SetAir(bool air);
};

}  // namespace wl
