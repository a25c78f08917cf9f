#pragma once
// The objects of the unfolded plan strip under a profile: one class over the sixteen kinds,
// each kind its object code and the order its constructor takes its values in. An object
// belongs to its profile by the frame's handle; its values are its own members, written into
// and read from the parameter map by the keys of its kind's row.

#include "core/objects/KestObject.h"
#include "platform/db/ids/Handle.h"
#include "platform/ge/Vector2d.h"
#include "warmline/profile-trace/PlanStripKinds.h"

namespace wl::profile {

// What any strip kind may keep; a kind uses the fields its row names.
struct StripValues {
    AcDbHandle profile;
    AcGePoint2d insPt;
    AcGeVector2d dirX;
    AcGePoint2d startPt;
    AcGePoint2d endPt;
    double profScale = 0.0;
    double cellHeight = 0.0;
    double angle = 0.0;
    // The chamber's size in metres.
    double length = 0.0;
    double width = 0.0;
    double radius = 0.0;
    // The U-shaped compensator's arms in metres.
    double armHeight = 0.0;
    double armWidth = 0.0;
    CString blockName;
    CString nameKey;
    int laying = 0;
    int side = 0;
    int typeKey = 0;
    // The drop's route rises (its end not below its start).
    bool dir = false;
};

enum class StripField {
    InsPt,
    DirX,
    StartPt,
    EndPt,
    Handle,
    ProfScale,
    CellHeight,
    BlockName,
    NameKey,
    Laying,
    Angle,
    Dir,
    Length,
    Width,
    Radius,
    Side,
    TypeKey,
    ArmHeight,
    ArmWidth
};

template <StripField F>
struct StripFieldType {
    using type = double;
};
template <>
struct StripFieldType<StripField::InsPt> {
    using type = AcGePoint2d;
};
template <>
struct StripFieldType<StripField::StartPt> {
    using type = AcGePoint2d;
};
template <>
struct StripFieldType<StripField::EndPt> {
    using type = AcGePoint2d;
};
template <>
struct StripFieldType<StripField::DirX> {
    using type = AcGeVector2d;
};
template <>
struct StripFieldType<StripField::Handle> {
    using type = AcDbHandle;
};
template <>
struct StripFieldType<StripField::BlockName> {
    using type = CString;
};
template <>
struct StripFieldType<StripField::NameKey> {
    using type = CString;
};
template <>
struct StripFieldType<StripField::Laying> {
    using type = int;
};
template <>
struct StripFieldType<StripField::Side> {
    using type = int;
};
template <>
struct StripFieldType<StripField::TypeKey> {
    using type = int;
};
template <>
struct StripFieldType<StripField::Dir> {
    using type = bool;
};

template <StripField F>
using StripArg = const typename StripFieldType<F>::type&;

// The kinds' common part, written once.
class CStripObject : public CKestObject, public StripValues {
public:
    explicit CStripObject(const PlanStripKind& kind) : m_kind(&kind) {}
    CStripObject(const PlanStripKind& kind, const AcDbObjectId& id)
        : CKestObject(id), m_kind(&kind) {}

    const PlanStripKind& Row() const { return *m_kind; }

    int GetObjectCode() const override { return m_kind->stored.code; }
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override;
    CString XDataKey() const override { return m_kind->stored.key; }
    int Tag() const override { return 7000; }
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

protected:
    template <StripField F>
    void Assign(StripArg<F> value);

private:
    const PlanStripKind* m_kind;
};

template <StripField F>
void CStripObject::Assign(StripArg<F> value) {
    using enum StripField;
    if constexpr (F == InsPt)
        insPt = value;
    else if constexpr (F == DirX)
        dirX = value;
    else if constexpr (F == StartPt)
        startPt = value;
    else if constexpr (F == EndPt)
        endPt = value;
    else if constexpr (F == Handle)
        profile = value;
    else if constexpr (F == ProfScale)
        profScale = value;
    else if constexpr (F == CellHeight)
        cellHeight = value;
    else if constexpr (F == BlockName)
        blockName = value;
    else if constexpr (F == NameKey)
        nameKey = value;
    else if constexpr (F == Laying)
        laying = value;
    else if constexpr (F == Angle)
        angle = value;
    else if constexpr (F == Dir)
        dir = value;
    else if constexpr (F == Length)
        length = value;
    else if constexpr (F == Width)
        width = value;
    else if constexpr (F == Radius)
        radius = value;
    else if constexpr (F == Side)
        side = value;
    else if constexpr (F == TypeKey)
        typeKey = value;
    else if constexpr (F == ArmHeight)
        armHeight = value;
    else
        armWidth = value;
}

// A kind: its code and its constructor's order of values.
template <int Code, StripField... Order>
class CPlanStripObject : public CStripObject {
public:
    static int GetCode() { return Code; }
    // Found once: every object of the kind is made with its row.
    static const PlanStripKind& Kind() {
        static const PlanStripKind& kind = PlanStripKindByCode(Code);
        return kind;
    }

    // The object of an existing entity, its values empty until its driver reads them.
    explicit CPlanStripObject(const AcDbObjectId& id) : CStripObject(Kind(), id) {}
    explicit CPlanStripObject(StripArg<Order>... values) : CStripObject(Kind()) {
        (Assign<Order>(values), ...);
    }
};

// The kinds by their constructors' orders.
namespace strip_kinds {
using enum StripField;
using Trace = CPlanStripObject<123, StartPt, EndPt, Handle, Laying>;
using CP = CPlanStripObject<124, InsPt, DirX, Handle, BlockName, NameKey, CellHeight>;
using TermalUnit = CPlanStripObject<129, InsPt, DirX, Handle, ProfScale, BlockName, NameKey, Length,
                                    Width, Radius, CellHeight>;
using SLSup = CPlanStripObject<132, InsPt, DirX, Handle, BlockName, Angle>;
using FixSup = CPlanStripObject<126, InsPt, DirX, Handle, NameKey, CellHeight>;
using PumpPlant = CPlanStripObject<130, InsPt, DirX, Handle>;
using Overfall = CPlanStripObject<128, InsPt, DirX, Handle, Dir>;
using Compensator = CPlanStripObject<125, InsPt, DirX, Handle, NameKey, ProfScale, ArmHeight,
                                     ArmWidth, Side, CellHeight, TypeKey>;
using Canal = CPlanStripObject<139, StartPt, EndPt, Handle>;
using Drainage = CPlanStripObject<138, StartPt, EndPt, Handle>;
using Intersect = CPlanStripObject<127, InsPt, DirX, Handle>;
using Source = CPlanStripObject<133, InsPt, DirX, Handle>;
using Customer = CPlanStripObject<131, InsPt, DirX, Handle>;
using Connection = CPlanStripObject<137, StartPt, Angle, DirX, Handle, Laying, CellHeight>;
using Turn = CPlanStripObject<134, StartPt, Angle, DirX, Handle, CellHeight>;
using Dim = CPlanStripObject<141, StartPt, EndPt, Handle, ProfScale, CellHeight>;
}  // namespace strip_kinds

using CProfPLineTrace = strip_kinds::Trace;
using CProfPLineCP = strip_kinds::CP;
using CProfPLineTermalUnit = strip_kinds::TermalUnit;
using CProfPLineSLSup = strip_kinds::SLSup;
using CProfPLineFixSup = strip_kinds::FixSup;
using CProfPLinePumpPlant = strip_kinds::PumpPlant;
using CProfPLineOverfall = strip_kinds::Overfall;
using CProfPLineCompensator = strip_kinds::Compensator;
using CProfPLineCanal = strip_kinds::Canal;
using CProfPLineDrainage = strip_kinds::Drainage;
using CProfPLineIntersect = strip_kinds::Intersect;
using CProfPLineSource = strip_kinds::Source;
using CProfPLineCustomer = strip_kinds::Customer;
using CProfPLineConnection = strip_kinds::Connection;
using CProfPLineTurn = strip_kinds::Turn;
using CProfPLineDim = strip_kinds::Dim;

// The compensator's block by its type and side; "Error" for any other.
CString CompensatorStripBlock(int typeKey, int side);

}  // namespace wl::profile
