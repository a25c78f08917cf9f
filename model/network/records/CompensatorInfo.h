#pragma once
// Record of a compensator on the route.

#include <map>
#include <string>

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"
#include "model/network/records/RecordTypes.h"

namespace wl {

struct CompensatorInfoImpl;

class CompensatorInfo : public CModelRecord<CompensatorInfoImpl, KestId::kCompensator> {
public:
    using AddDataMap = std::map<std::wstring, std::wstring>;

    static const wchar_t m_LeftStr[];
    static const wchar_t m_UpStr[];
    static const wchar_t m_RightStr[];
    static const wchar_t m_DownStr[];
    static const wchar_t m_PtypeStr[];
    static const wchar_t m_BoxStr[];
    static const wchar_t m_EmptyStr[];

    CompensatorInfo();
    CompensatorInfo(const CompensatorInfo& other);
    CompensatorInfo(CompensatorInfo&& other) noexcept = default;
    CompensatorInfo& operator=(const CompensatorInfo& other);
    CompensatorInfo& operator=(CompensatorInfo&& other) noexcept = default;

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
    void SetAngle(double angle);
    double GetHeight() const;
    void SetHeight(double height);
    double GetWidth() const;
    void SetWidth(double width);
    const CompensatorInfoType::Side& GetSide() const;
    void SetSide(const CompensatorInfoType::Side& side);
    const wchar_t* GetSideStr() const;
    const CompensatorInfoType::Type& GetType() const;
    void SetType(const CompensatorInfoType::Type& type);
    const wchar_t* GetTypeStr() const;
    const AddDataMap& GetAddDataMap() const;
    AddDataMap& GetAddDataMap4M();

    double GetMark() const;
    void SetMark(double mark);
    // The digits of the name as one number.
    int GetNumber() const;
};

}  // namespace wl
