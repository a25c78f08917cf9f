/*
 * Declares the chamber record as a thin class over CameraInfoImpl, whose fields stay out of sight
 * of its users. Classifications are set as enums and can be read back either as enums or as texts
 * taken from the public static arrays. The mark and the visible radius are computed from other
 * fields, so they change when the position, width or radius does.
 */
#pragma once
// Record of a chamber on the route.

#include "geometry/core/Point2d.h"
#include "model/network/ModelRecord.h"
#include "model/network/records/RecordTypes.h"

namespace wl {

// A forward declaration is enough here, as no member in this header touches a field; the
// definition stands beside the accessors.
struct CameraInfoImpl;

class CameraInfo : public CModelRecord<CameraInfoImpl, KestId::kCamera> {
public:
    // The texts of the kinds, which the plug-in also reads directly.
    static const wchar_t m_BlackStr[];
    // Declared without a bound, so sizeof cannot be applied to these arrays outside the file that
    // defines them.
    static const wchar_t m_RedStr[];
    static const wchar_t m_AllStr[];
    static const wchar_t m_PavilionStr[];
    static const wchar_t m_CavityStr[];
    static const wchar_t m_RoundStr[];
    static const wchar_t m_RectStr[];
    static const wchar_t m_CollectStr[];
    static const wchar_t m_MonoStr[];
    static const wchar_t m_BrickStr[];
    static const wchar_t m_PlOnRoad[];
    static const wchar_t m_PlOffRoad[];
    static const wchar_t m_PlNoBuild[];

    CameraInfo();
    CameraInfo(const CameraInfo& other);
    // The moves are defaulted in the class, while the copies are only declared here and defined
    // where CameraInfoImpl is complete.
    CameraInfo(CameraInfo&& other) noexcept = default;
    CameraInfo& operator=(const CameraInfo& other);
    CameraInfo& operator=(CameraInfo&& other) noexcept = default;

    const kest::geometry::CPoint2d& GetPos() const;
    void SetPos(kest::geometry::CPoint2d pos);
    kest::geometry::CPoint2d GetCoord() const;
    void SetCoord(kest::geometry::CPoint2d coord);
    const kest::geometry::CPoint2d& GetProfPos() const;
    void SetProfPos(kest::geometry::CPoint2d pos);
    // The text getters of the name, ordinate text, manhole and seria point into strings owned by
    // the record, so the pointer may dangle once that text is set again or the record is gone.
    const wchar_t* GetName() const;
    void SetName(const wchar_t* name);
    const wchar_t* GetOrdinateText() const;
    void SetOrdinateText(const wchar_t* text);
    CameraType::State GetState() const;
    void SetState(CameraType::State state);
    const wchar_t* GetStateStr() const;
    CameraType::Type GetType() const;
    void SetType(CameraType::Type type);
    const wchar_t* GetTypeStr() const;
    CameraType::Form GetForma() const;
    void SetForma(CameraType::Form form);
    const wchar_t* GetFormStr() const;
    CameraType::Constr GetConstruct() const;
    void SetConstruct(CameraType::Constr construct);
    const wchar_t* GetConstructStr() const;
    CameraType::Placement GetPlacement() const;
    void SetPlacement(CameraType::Placement placement);
    const wchar_t* GetPlacementStr() const;
    // Millimetres.
    double GetRadius() const;
    void SetRadius(double radius);
    double GetLength() const;
    void SetLength(double length);
    double GetWidth() const;
    void SetWidth(double width);
    double GetAngle() const;
    void SetAngle(double angle);
    double GetDepth() const;
    void SetDepth(double depth);
    const wchar_t* GetManHole() const;
    void SetManHole(const wchar_t* manHole);
    const wchar_t* GetSeria() const;
    void SetSeria(const wchar_t* seria);

    // The ground mark at the position, not a stored value.
    double GetMark() const;
    // Leaves the ground mark as it is and registers a problem; move the chamber with SetPos to get
    // another mark.
    void SetMark(double mark);
    // Metres: the larger of the half width and the radius.
    double GetVisibleRadius() const;
};

}  // namespace wl
