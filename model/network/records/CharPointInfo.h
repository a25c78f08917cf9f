#pragma once
// Record of a characteristic point of the route.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"

namespace wl {

struct CharPointInfoImpl;

class CharPointInfo : public CModelRecord<CharPointInfoImpl, KestId::kCharPoint> {
public:
    CharPointInfo();
    CharPointInfo(const CharPointInfo& other);
    CharPointInfo(CharPointInfo&& other) noexcept = default;
    CharPointInfo& operator=(const CharPointInfo& other);
    CharPointInfo& operator=(CharPointInfo&& other) noexcept = default;

    const wchar_t* GetName() const;
    void SetName(const wchar_t* name);
    const wchar_t* GetOrdinateText() const;
    void SetOrdinateText(const wchar_t* text);
    const wchar_t* GetBlockName() const;
    void SetBlockName(const wchar_t* blockName);
    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    kest::geometry::CPoint2d GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    double GetAngle() const;
    void SetAngle(double angle);
    int GetInsType() const;
    void SetInsType(int insType);

    double GetMark() const;
    void SetMark(double mark);
};

}  // namespace wl
