/*
 * Holds the parameter values of ballast weights and anchors as plain value classes. Each class
 * combines a TDeviceKind base on itself with shared parts, CWeightBody for the common values and,
 * where it applies, CMaterialPart and CMaterialGradePart, and then adds members of its own. Spec()
 * and Fields() are private and open to the TDeviceKind base through a friend declaration. The sId
 * numbers are also the positions at which CDeviceInfoRequest finds a kind's parameter lookup, so a
 * filter's name is checked against the class that sId stands for.
 */
#pragma once
// The pipe weights: ring, saddle, enclosing and container types.

#include "catalog/kinds/DeviceKind.h"
#include "catalog/kinds/parts/WeightBody.h"

namespace kest::devices {

// Joins the body, the material, its grade, two radii and three sets of fasteners. CWeightBody and
// CMaterialGradePart both have a static AddRows, so a call for this class has to name the part, as
// in CWeightBody::AddRows; the bare name would be ambiguous between the two bases.
class CRingWeightInfo : public detail::TDeviceKind<CRingWeightInfo>,
                        public CWeightBody,
                        public CMaterialPart,
                        public CMaterialGradePart {
public:
    static const CString sName;
    // Matches the slot of CRingWeightInfo::GetParamTypeByName in the kLookups table of the device
    // request. If the two drift apart, a filter is checked against another kind's parameters or
    // refused.
    static constexpr int sId = 9;
    static constexpr const wchar_t* const InnerRadPropName = L"in-rad";
    static constexpr const wchar_t* const OuterRadPropName = L"ou-rad";
    static constexpr const wchar_t* const PinMarkPropName = L"pin-mark";
    static constexpr const wchar_t* const PinCountPropName = L"pin-count";
    static constexpr const wchar_t* const NutMarkPropName = L"nut-mark";
    static constexpr const wchar_t* const NutCountPropName = L"nut-count";
    static constexpr const wchar_t* const SpacerMarkPropName = L"wsh-mark";
    static constexpr const wchar_t* const SpacerCountPropName = L"wsh-count";
    static constexpr const wchar_t* const FasteningDistAlongPropName = L"fs-d-along";
    static constexpr const wchar_t* const FasteningDistAcrossPropName = L"fs-d-across";

    const CLength& GetInnerRad() const { return m_InnerRad; }
    // Takes a CLength but stores a CMilliMetr, so how the value is held is settled by that
    // assignment. Nothing compares it with m_OuterRad, so the two radii can be set in either
    // order.
    void SetInnerRad(const CLength& value) { m_InnerRad = value; }
    const CLength& GetOuterRad() const { return m_OuterRad; }
    void SetOuterRad(const CLength& value) { m_OuterRad = value; }
    const CString& GetPinMark() const { return m_PinMark; }
    void SetPinMark(const CString& mark) { m_PinMark = mark; }
    int GetPinCount() const { return m_PinCount; }
    void SetPinCount(int count) { m_PinCount = count; }
    const CString& GetNutMark() const { return m_NutMark; }
    void SetNutMark(const CString& mark) { m_NutMark = mark; }
    int GetNutCount() const { return m_NutCount; }
    void SetNutCount(int count) { m_NutCount = count; }
    const CString& GetSpacerMark() const { return m_SpacerMark; }
    void SetSpacerMark(const CString& mark) { m_SpacerMark = mark; }
    int GetSpacerCount() const { return m_SpacerCount; }
    void SetSpacerCount(int count) { m_SpacerCount = count; }
    const CLength& GetFasteningDistAlong() const { return m_FasteningDistAlong; }
    void SetFasteningDistAlong(const CLength& value) { m_FasteningDistAlong = value; }
    const CLength& GetFasteningDistAcross() const { return m_FasteningDistAcross; }
    void SetFasteningDistAcross(const CLength& value) { m_FasteningDistAcross = value; }

private:
    // Without this the base could not reach Spec() and Fields() unless they were public.
    friend detail::TDeviceKind<CRingWeightInfo>;
    static const detail::KindSpec<CRingWeightInfo>& Spec();
    // Lists the members as one tuple of references, body first. Nothing is copied, so the tuple
    // must not outlive the object. The 9 references of BodyFields() and the 13 tied here give 22.
    // A member added to the class but not to this list stays invisible to code that works through
    // Fields(), and moving an entry changes its index.
    auto Fields() const {
        return std::tuple_cat(
            BodyFields(),
            std::tie(m_Material, m_MaterialMark, m_MaterialDensity, m_InnerRad, m_OuterRad,
                     m_PinMark, m_PinCount, m_NutMark, m_NutCount, m_SpacerMark, m_SpacerCount,
                     m_FasteningDistAlong, m_FasteningDistAcross));
    }

    CMilliMetr m_InnerRad;
    CMilliMetr m_OuterRad;
    CString m_PinMark;
    // The counts are plain ints and need their initialisers; without them a new object would hold
    // an indeterminate number instead of 0.
    int m_PinCount = 0;
    CString m_NutMark;
    int m_NutCount = 0;
    CString m_SpacerMark;
    int m_SpacerCount = 0;
    CMilliMetr m_FasteningDistAlong;
    CMilliMetr m_FasteningDistAcross;
};

// Has the same parts as the ring weight, with three lengths in place of radii and fasteners.
// m_BasesWidth under "bs-width" is separate from the m_Width that CWeightBody names "w", so
// setting one leaves the other as it was.
class CSaddleWeightInfo : public detail::TDeviceKind<CSaddleWeightInfo>,
                          public CWeightBody,
                          public CMaterialPart,
                          public CMaterialGradePart {
public:
    static const CString sName;
    // The last slot of the request's lookup table. A kind numbered 11 would have no lookup, and
    // AddFilter would return false for it until the table grows.
    static constexpr int sId = 10;
    static constexpr const wchar_t* const BasesWidthPropName = L"bs-width";
    static constexpr const wchar_t* const PipeOffsetPropName = L"p-offs";
    static constexpr const wchar_t* const ConcThickPropName = L"op-thick";

    const CLength& GetBasesWidth() const { return m_BasesWidth; }
    void SetBasesWidth(const CLength& value) { m_BasesWidth = value; }
    const CLength& GetPipeOffset() const { return m_PipeOffset; }
    void SetPipeOffset(const CLength& value) { m_PipeOffset = value; }
    const CLength& GetConcThick() const { return m_ConcThick; }
    void SetConcThick(const CLength& value) { m_ConcThick = value; }

private:
    friend detail::TDeviceKind<CSaddleWeightInfo>;
    static const detail::KindSpec<CSaddleWeightInfo>& Spec();
    // Gives 15 entries, 9 from the body and 6 tied here. The material, its mark and its density
    // follow the body directly, as in the ring and enclosing weights, so m_MaterialDensity has
    // index 11 in these three kinds.
    auto Fields() const {
        return std::tuple_cat(BodyFields(), std::tie(m_Material, m_MaterialMark, m_MaterialDensity,
                                                     m_BasesWidth, m_PipeOffset, m_ConcThick));
    }

    CMilliMetr m_BasesWidth;
    CMilliMetr m_PipeOffset;
    CMilliMetr m_ConcThick;
};

class CCoveregeWeightInfo : public detail::TDeviceKind<CCoveregeWeightInfo>,
                            public CWeightBody,
                            public CMaterialPart,
                            public CMaterialGradePart {
public:
    static const CString sName;
    static constexpr int sId = 7;
    static constexpr const wchar_t* const ConnectorsMarkPropName = L"conn-mark";
    static constexpr const wchar_t* const ConnectorsCountPropName = L"conn-count";

    const CString& GetConnectorsMark() const { return m_ConnectorsMark; }
    void SetConnectorsMark(const CString& mark) { m_ConnectorsMark = mark; }
    int GetConnectorsCount() const { return m_ConnectorsCount; }
    // Independent of SetCountInComplect in CWeightBody, which holds the count named "count";
    // neither setter touches the other value.
    void SetConnectorsCount(int count) { m_ConnectorsCount = count; }

private:
    friend detail::TDeviceKind<CCoveregeWeightInfo>;
    static const detail::KindSpec<CCoveregeWeightInfo>& Spec();
    auto Fields() const {
        return std::tuple_cat(BodyFields(), std::tie(m_Material, m_MaterialMark, m_MaterialDensity,
                                                     m_ConnectorsMark, m_ConnectorsCount));
    }

    CString m_ConnectorsMark;
    int m_ConnectorsCount = 0;
};

// A cloth container on a frame, filled with ballast; it has no material.
class CFilledWeightInfo : public detail::TDeviceKind<CFilledWeightInfo>, public CWeightBody {
public:
    static const CString sName;
    static constexpr int sId = 8;
    static constexpr const wchar_t* const ClothMarkPropName = L"cl-mark";
    // The prefixes keep the masses apart: "cl-m" is the cloth, "fr-m" the framing, and plain "m"
    // is the DeviceMassPropName of CWeightBody. Nothing here adds them up, so a change to one does
    // not alter the others.
    static constexpr const wchar_t* const ClothMassPropName = L"cl-m";
    static constexpr const wchar_t* const ClothDensityPropName = L"cl-des";
    static constexpr const wchar_t* const FramingMassPropName = L"fr-m";
    static constexpr const wchar_t* const FramingDensityPropName = L"fr-des";

    const CString& GetClothMark() const { return m_ClothMark; }
    void SetClothMark(const CString& mark) { m_ClothMark = mark; }
    const CMass& GetClothMass() const { return m_ClothMass; }
    void SetClothMass(const CMass& value) { m_ClothMass = value; }
    const CDensity& GetClothDensity() const { return m_ClothDensity; }
    void SetClothDensity(const CDensity& value) { m_ClothDensity = value; }
    const CMass& GetFramingMass() const { return m_FramingMass; }
    void SetFramingMass(const CMass& value) { m_FramingMass = value; }
    const CDensity& GetFramingDensity() const { return m_FramingDensity; }
    void SetFramingDensity(const CDensity& value) { m_FramingDensity = value; }

private:
    friend detail::TDeviceKind<CFilledWeightInfo>;
    static const detail::KindSpec<CFilledWeightInfo>& Spec();
    // Without CMaterialPart as a base there is no material entry, so index 9 is m_ClothMark, where
    // the other kinds here have m_Material. Code that reads the tuple by a fixed index cannot
    // treat the kinds alike.
    auto Fields() const {
        return std::tuple_cat(BodyFields(), std::tie(m_ClothMark, m_ClothMass, m_ClothDensity,
                                                     m_FramingMass, m_FramingDensity));
    }

    CString m_ClothMark;
    CKiloGramm m_ClothMass;
    CKiloGrammPerMetrCubic m_ClothDensity;
    CKiloGramm m_FramingMass;
    CKiloGrammPerMetrCubic m_FramingDensity;
};

// Anchor devices: the weights' first members, the material, the tested
// bearing capacity and the blade.
class CAnchorInfo : public detail::TDeviceKind<CAnchorInfo>,
                    public CWeightBody,
                    public CMaterialPart {
public:
    static const CString sName;
    static constexpr int sId = 6;
    static constexpr const wchar_t* const ExpBearCapacityPropName = L"exp-b-cap";
    static constexpr const wchar_t* const BladeDiamPropName = L"bl-d";
    static constexpr const wchar_t* const BladeDepthPropName = L"bl-depth";

    const CForce& GetExpBearCapacity() const { return m_ExpBearCapacity; }
    void SetExpBearCapacity(const CForce& value) { m_ExpBearCapacity = value; }
    const CLength& GetBladeDiam() const { return m_BladeDiam; }
    void SetBladeDiam(const CLength& value) { m_BladeDiam = value; }
    const CLength& GetBladeDepth() const { return m_BladeDepth; }
    void SetBladeDepth(const CLength& value) { m_BladeDepth = value; }

private:
    friend detail::TDeviceKind<CAnchorInfo>;
    static const detail::KindSpec<CAnchorInfo>& Spec();
    // Ties m_Material alone because the anchor has no CMaterialGradePart; index 10 is therefore
    // m_ExpBearCapacity and not a material mark.
    auto Fields() const {
        return std::tuple_cat(BodyFields(),
                              std::tie(m_Material, m_ExpBearCapacity, m_BladeDiam, m_BladeDepth));
    }

    CNewton m_ExpBearCapacity;
    CMilliMetr m_BladeDiam;
    CMilliMetr m_BladeDepth;
};

}  // namespace kest::devices

namespace kest::devices::detail {
// Keeps source files that include this header from instantiating the non-inline members of these
// bases themselves. One source file of the program must hold the matching instantiation
// definition, or linking can fail. The lines stand in detail because that is the namespace of
// TDeviceKind. A new kind handled this way needs both the line here and the definition.
extern template class TDeviceKind<CRingWeightInfo>;
extern template class TDeviceKind<CSaddleWeightInfo>;
extern template class TDeviceKind<CCoveregeWeightInfo>;
extern template class TDeviceKind<CFilledWeightInfo>;
extern template class TDeviceKind<CAnchorInfo>;
}  // namespace kest::devices::detail
