#pragma once
// Record of a fixed support on the route.

#include <map>
#include <string>

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"

namespace wl {

struct FixedSupportInfoImpl;

class FixedSupportInfo : public CModelRecord<FixedSupportInfoImpl, KestId::kFixedSupport> {
public:
    using SupportMap = std::map<std::wstring, std::wstring>;

    FixedSupportInfo();
    FixedSupportInfo(const FixedSupportInfo& other);
    FixedSupportInfo(FixedSupportInfo&& other) noexcept = default;
    FixedSupportInfo& operator=(const FixedSupportInfo& other);
    FixedSupportInfo& operator=(FixedSupportInfo&& other) noexcept = default;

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
    const SupportMap& GetSupportMap() const;
    SupportMap& GetSupportMap4M();

    double GetMark() const;
    void SetMark(double mark);
    // The digits of the name as one number.
    int GetNumber() const;
};

}  // namespace wl
