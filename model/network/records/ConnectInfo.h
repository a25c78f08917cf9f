#pragma once
// Record of a connection point on the route.

#include "geometry/core/Point2d.h"
#include "model/network/HeatingMainType.h"
#include "model/network/ModelRecord.h"

namespace wl {

struct ConnectInfoImpl;

class ConnectInfo : public CModelRecord<ConnectInfoImpl, KestId::kConnect> {
public:
    ConnectInfo();
    ConnectInfo(const ConnectInfo& other);
    ConnectInfo(ConnectInfo&& other) noexcept = default;
    ConnectInfo& operator=(const ConnectInfo& other);
    ConnectInfo& operator=(ConnectInfo&& other) noexcept = default;

    const wchar_t* GetName() const;
    void SetName(const wchar_t* name);
    const wchar_t* GetOrdinateText() const;
    void SetOrdinateText(const wchar_t* text);
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    const kest::geometry::CPoint2d& GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    double GetAngle() const;
    void SetAngle(double angle);
    HeatingMainType::LAYING GetLaying() const;
    void SetLaying(HeatingMainType::LAYING laying);
};

}  // namespace wl
