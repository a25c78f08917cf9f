#pragma once
// One straight segment of the heat-network route, on the plan and on the profile.

#include <map>
#include <memory>
#include <string>

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "model/network/HeatingMainType.h"
#include "model/network/ModelRecord.h"
#include "model/network/PiketType.h"

namespace wl {

struct CHeatMainSegmentImpl;
class CEdge;

class CHeatMainSegment : public CModelRecord<CHeatMainSegmentImpl, KestId::kHeatMainSegment> {
public:
    using ProfIdentMap = std::map<std::wstring, HeatingMainType::StartProfIdent>;

    CHeatMainSegment();
    CHeatMainSegment(HeatingMainType::LAYING laying, const kest::geometry::CPoint2d& start,
                     const kest::geometry::CPoint2d& end);
    CHeatMainSegment(const CHeatMainSegment& other);
    CHeatMainSegment(CHeatMainSegment&& other) noexcept = default;
    CHeatMainSegment& operator=(const CHeatMainSegment& other);
    CHeatMainSegment& operator=(CHeatMainSegment&& other) noexcept = default;

    HeatingMainType::LAYING GetLaying() const;
    void SetLaying(int laying);
    const wchar_t* GetLayingStr() const;
    static const wchar_t* GetLayingString(HeatingMainType::LAYING laying);

    const kest::geometry::CPoint2d& GetStart() const;
    const kest::geometry::CPoint2d& GetEnd() const;
    const kest::geometry::CPoint2d& GetProfStart() const;
    const kest::geometry::CPoint2d& GetProfEnd() const;
    kest::geometry::CPoint2d& GetStart4M();
    kest::geometry::CPoint2d& GetEnd4M();
    kest::geometry::CPoint2d& GetProfStart4M();
    kest::geometry::CPoint2d& GetProfEnd4M();

    // True for the end points and points between them, within 1e-6 of the length.
    bool HasPoint(const kest::geometry::CPoint2d& point) const;
    // How far beyond the box of its ends a point may lie and still pass HasPoint, rounding
    // included: the indices that find segments by a point search that far.
    double GetPointReach() const;
    // End minus start, not normalised.
    kest::geometry::CVector2d GetDirection() const;

    const wchar_t* GetSectionNumber() const;
    void SetSectionNumber(const wchar_t* number);

    double GetLengthAcad() const;
    // kNoLength while unlinked or the route model has no scale.
    double GetLengthMeter() const;
    // Rise over run on the profile; 0 for a vertical, empty or backwards run.
    double GetIncline() const;
    // No survey grid is known: (0, 0).
    kest::geometry::CPoint2d GetStartCoord() const;
    kest::geometry::CPoint2d GetEndCoord() const;

    const PiketType& GetStartPiket() const;
    const PiketType& GetEndPiket() const;
    void SetStartPiket(const PiketType& piket);
    void SetEndPiket(const PiketType& piket);

    // True while the flow of the section runs from start to end.
    bool GetSectionDir() const;
    void SetSectionDir(bool fromStart);
    bool GetIsDrainage() const;
    void SetIsDrainage(bool drainage);
    HeatingMainType::Side GetDrainageSide() const;
    void SetDrainageSide(HeatingMainType::Side side);
    HeatingMainType::Side GetWallSide() const;
    void SetWallSide(HeatingMainType::Side side);
    const double& GetChanelHeight() const;
    void SetChanelHeight(const double& height);

    void AddProfIdent(const std::wstring& profile, const HeatingMainType::StartProfIdent& how);
    bool GetProdIdent(const std::wstring& profile, HeatingMainType::StartProfIdent& how) const;
    const ProfIdentMap& GetProfIdentMap() const;
    ProfIdentMap& GetProfIdentMap4M();

private:
    friend class CEdge;
    CHeatMainSegment(const CHeatMainSegment& other, SameObject tag);
    // The trace graph's handle: the same segment, so what the graph sets reaches its owner,
    // and its data stay valid wherever the owner moves or drops the segment.
    static std::shared_ptr<CHeatMainSegment> MakeSharedHandle(const CHeatMainSegment& segment);
};

}  // namespace wl
