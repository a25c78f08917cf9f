#pragma once
// Record of a consumer or source connection on the route.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"
#include "model/network/records/RecordTypes.h"

namespace wl {

struct AbonentInfoImpl;

class AbonentInfo : public CModelRecord<AbonentInfoImpl, KestId::kAbonent> {
public:
    AbonentInfo();
    AbonentInfo(const AbonentInfo& other);
    AbonentInfo(AbonentInfo&& other) noexcept = default;
    AbonentInfo& operator=(const AbonentInfo& other);
    AbonentInfo& operator=(AbonentInfo&& other) noexcept = default;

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
    // The consumer or source of the base model; -1 for none.
    int GetConnectionObjectId() const;
    void SetConnectionObjectId(int id);
    double GetHeight() const;
    void SetHeight(double height);
    double GetDepth() const;
    void SetDepth(const double& depth);
    double GetSeaLevelMark() const;
    void SetSeaLevelMark(const double& mark);
    double GetConstructHeight() const;
    void SetConsructHeight(double height);
    double GetConstructDepth() const;
    void SetConsructDepth(double depth);
    double GetAngle() const;
    void SetAngle(double angle);
    ProfInfoType::Type GetProfileType() const;
    void SetProfileType(ProfInfoType::Type type);
    ProfInfoType::Location GetDepthHeightMark() const;
    void SetDepthHeightMark(ProfInfoType::Location location);
    bool IsSource() const;
    void SetIsSource(bool source);

    // The ground mark at the position; kNoMark when there is none.
    double GetMark() const;
    // The mark comes from the ground: the record stays unchanged.
    void SetMark(double mark);
    // The depth below the ground (negative above it); kNoMark when an absolute mark is
    // given and the ground has no mark there.
    double CalcDepth() const;
};

}  // namespace wl
