/*
 * Turns a caller's quantities, texts and flags into entries of a parameter set, one record class
 * per element kind. The setters do no checks of their own: they name a set member and a target
 * unit or word, and the Store helpers of TRecord convert the value and keep or refuse it. They
 * return nothing, so a refusal shows in HasRefusedValue and in the false result of the matching
 * CPipeModel call. The model takes a copy, so later changes to a record do not reach it. Setters
 * may be called in any order, except the two radius setters of CElbowData.
 */
#pragma once
// The element records through which a caller describes the network: each fills its
// kind's parameter set with values converted into the units of the element file.

#include "common/units/Units.h"
#include "converters/scrivane/ElementSets.h"
#include "converters/scrivane/Record.h"
#include "geometry/core/Point3d.h"

namespace CPipe {

namespace switches {
// The on text of Addition, Force, NotForce and Fs. It is a single space, so the set holds
// something else than for a switch that is on as kTrue.
inline constexpr std::string_view kOn = " ";
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";
// The off side of switches that store no word when off. IsBig, Hc and Bc pair kTrue with kFalse
// instead.
inline constexpr std::string_view kOff = "";
}  // namespace switches

// The section values that caps, pipes and elbows set under the same names.
template <class Set>
class TPipeSectionRecord : public TRecord<Set> {
    using K = typename Set::Member;
    using TRecord<Set>::StoreText;

public:
    // A null name is ignored without a refusal: the old name stays. A name with a double quote or
    // a line end, or one that Windows-1251 cannot hold, is refused and keeps the record out of the
    // model until a good one is set.
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    // The base class depends on Set, so StoreIn must be reached through this->, and "template"
    // tells the parser that the bracket opens an argument list. The caller's unit does not matter:
    // Metres(0.159) is stored as 159.
    void SetdE(const kest::CLength& value) {
        this->template StoreIn<kest::CMilliMetr>(K::De, value);
    }
    void SetdY(const kest::CLength& value) {
        this->template StoreIn<kest::CMilliMetr>(K::Dy, value);
    }
    void Setss(const kest::CLength& value) {
        this->template StoreIn<kest::CMilliMetr>(K::Ss, value);
    }
    void SetMaterial(const wchar_t* name) { StoreText(K::Mat, name); }
    // Fills K::Wt. Caps and elbows also have a Weight member with its own setter, and neither
    // setter fills the other's value.
    void SetPipeWeight(const kest::CMass& value) {
        this->template StoreIn<kest::CKiloGramm>(K::Wt, value);
    }
    void SetInsulWeight(const kest::CMass& value) {
        this->template StoreIn<kest::CKiloGramm>(K::Is, value);
    }
    // The insulation values have different units: K::Is in kilograms, K::It in millimetres, K::Id
    // in kilograms per cubic metre. None is derived from the others.
    void SetInsulThick(const kest::CLength& value) {
        this->template StoreIn<kest::CMilliMetr>(K::It, value);
    }
    void SetInsulDens(const kest::CDensity& value) {
        this->template StoreIn<kest::CKiloGrammPerMetrCubic>(K::Id, value);
    }
};

// The alias K of the base class is private, so the cap's own members are named through CapKind.
class CCapData : public TPipeSectionRecord<CapData> {
public:
    // In millimetres like the section sizes, so Metres(0.08) becomes 80.
    void SetHeight(const kest::CLength& value) {
        StoreIn<kest::CMilliMetr>(CapKind::Height, value);
    }
    void SetWeight(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(CapKind::Weight, value); }
};

// A pipe has no setters beyond the shared section values; the class gives them the type that
// CPipeModel::AddPipe takes.
class CPipeData : public TPipeSectionRecord<PipeData> {};

// The section sizes are in millimetres, but the radii and Lenins are in metres and the angle is in
// radians. K is declared again because the alias of the base class is private.
class CElbowData : public TPipeSectionRecord<ElbowData> {
    using K = ElbowKind;

public:
    // The last of SetRadius and SetEb_radius decides whether "-ebend" is written.
    void SetRadius(const kest::CLength& value) {
        // The switch follows only an accepted radius: one that is not finite is refused and leaves
        // both the old radius and the old Ebend in place. Millimetres(225) is stored as 0.225.
        if (StoreIn<kest::CMetr>(K::Radius, value))
            StoreSwitch(K::Ebend, false, switches::kTrue, switches::kOff);
    }
    // Radius and EbRadius are separate members, and neither setter clears the other. After
    // SetRadius with 0.225 m and then SetEb_radius with 0.3 m the set holds both numbers and Ebend
    // is on; another accepted SetRadius turns it off again.
    void SetEb_radius(const kest::CLength& value) {
        if (StoreIn<kest::CMetr>(K::EbRadius, value))
            StoreSwitch(K::Ebend, true, switches::kTrue, switches::kOff);
    }
    // Degrees(90) is stored as about 1.5708.
    void SetAngle(const kest::CPlaneAngle& value) { StoreIn<kest::CAngleRadian>(K::Angle, value); }
    void SetLenins(const kest::CLength& value) { StoreIn<kest::CMetr>(K::Lenins, value); }
    void SetWeight(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Weight, value); }
};

class CCaseData : public TRecord<CaseData> {
    using K = CaseKind;

public:
    void SetPipes(const wchar_t* pipes) { StoreText(K::Pipes, pipes); }
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    // An integer is never refused: zero and negative counts are stored as they come.
    void SetRingsCount(int count) { StoreInteger(K::Rings, count); }
    void SetFricFactor(double factor) { StoreReal(K::Friction, factor); }
};

// CPipeModel::SetCommon replaces the loads it held, so one record should carry all the values that
// are wanted.
class CCommonData : public TRecord<CommonData> {
    using K = CommonKind;

public:
    // A plain number with no unit conversion, so the caller must pass it in the unit of the
    // element file. The filling percent works the same way.
    void SetTemperature(double value) { StoreReal(K::Temperature, value); }
    void SetPressure(const kest::CPressure& value) {
        StoreIn<kest::CMegaPascals>(K::Pressure, value);
    }
    void SetProductDensity(const kest::CDensity& value) {
        StoreIn<kest::CKiloGrammPerMetrCubic>(K::Density, value);
    }
    void SetFillingPercent(double value) { StoreReal(K::Filling, value); }
};

class CLinearWeightData : public TRecord<LinearWeightData> {
    using K = LinearWeightKind;

public:
    void SetNodeFromName(const wchar_t* name) { StoreText(K::NodeFrom, name); }
    void SetNodeToName(const wchar_t* name) { StoreText(K::NodeTo, name); }
    // A force in kilograms-force. The weights of the other records are masses and are stored in
    // kilograms.
    void SetWeight(const kest::CForce& value) { StoreIn<kest::CKilogramForce>(K::Weight, value); }
    void SetAdditionFlag(bool on) { StoreSwitch(K::Addition, on, switches::kOn, switches::kOff); }
};

// Length is stored in metres and the other lengths in millimetres: Metres(0.1) stays 0.1, while
// the same value given to SetDe becomes 100.
class CFlangeData : public TRecord<FlangeData> {
    using K = FlangeKind;

public:
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetDy(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Dy, value); }
    void SetDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::De, value); }
    void SetDh(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Dh, value); }
    void SetB(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::B, value); }
    void SetDm(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Dm, value); }
    void SetDn(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Dn, value); }
    void SetLength(const kest::CLength& value) { StoreIn<kest::CMetr>(K::Length, value); }
    // Stored under K::Mass; K::Wb is a separate mass with its own setter.
    void SetWeight(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Mass, value); }
    void SetWb(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Wb, value); }
    void SetMat(const wchar_t* name) { StoreText(K::Mat, name); }
};

class CMaterialData : public TRecord<MaterialData> {
    using K = MaterialKind;

public:
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetYield(const kest::CPressure& value) { StoreIn<kest::CMegaPascals>(K::Yield, value); }
    void SetStrength(const kest::CPressure& value) {
        StoreIn<kest::CMegaPascals>(K::Strength, value);
    }
    void SetYoung(const kest::CPressure& value) { StoreIn<kest::CMegaPascals>(K::Young, value); }
    // Checked only for being finite, as is Temper: a ratio that no material has is stored too.
    void SetPoisson(double value) { StoreReal(K::Poisson, value); }
    void SetTemper(double value) { StoreReal(K::Temper, value); }
    void SetDensity(const kest::CDensity& value) {
        StoreIn<kest::CKiloGrammPerMetrCubic>(K::Density, value);
    }
};

// SetName is not optional here, since CPipeModel::AddVertex turns away a vertex without a name.
// Passing null leaves the name as it was, so it does not count as setting one.
class CVertexData : public TRecord<VertexData> {
    using K = VertexKind;

public:
    void SetDX(const kest::CLength& value) { StoreIn<kest::CMetr>(K::DX, value); }
    void SetDY(const kest::CLength& value) { StoreIn<kest::CMetr>(K::DY, value); }
    void SetDZ(const kest::CLength& value) { StoreIn<kest::CMetr>(K::DZ, value); }
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetGroup(const wchar_t* group) { StoreText(K::Group, group); }
    void SetPntGroup(const wchar_t* group) { StoreText(K::PntGroup, group); }
};

class CReducerData : public TRecord<ReducerData> {
    using K = ReducerKind;

public:
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetBigDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::BigDe, value); }
    void SetBigSs(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::BigSs, value); }
    void SetSmDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::SmDe, value); }
    void SetSmSs(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::SmSs, value); }
    void SetMaterial(const wchar_t* name) { StoreText(K::Mat, name); }
    void SetEcent(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Eccent, value); }
    // Both sides are words: false is stored as kFalse, not as kOff.
    void SetIsBig(bool big) { StoreSwitch(K::IsBig, big, switches::kTrue, switches::kFalse); }
    // In millimetres, unlike the Length of flanges, tees and valves, which is in metres:
    // Metres(0.14) is stored as 140.
    void SetLength(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Length, value); }
    void SetWeight(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Mass, value); }
};

class CSoilData : public TRecord<SoilData> {
    using K = SoilKind;

public:
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    // Free text: it is not matched against a table of words as the type of a support is.
    void SetTableType(const wchar_t* type) { StoreText(K::Type, type); }
    void SetNubmber(int number) { StoreInteger(K::Number, number); }
};

// Refers to a pipe group, soil, backfill and trench by name. Nothing here checks that the model
// holds records with these names.
class CSoilPipeData : public TRecord<SoilPipeData> {
    using K = SoilPipeKind;

public:
    // Exactly one of "-force" and "-notforce" is on after a call.
    void SetAddGroundForce(bool force) {
        // Both switches are stored on each call. If only the chosen one were stored, a call with
        // true followed by a call with false would leave both on.
        StoreSwitch(K::Force, force, switches::kOn, switches::kOff);
        StoreSwitch(K::NotForce, !force, switches::kOn, switches::kOff);
    }
    void SetPipeGroup(const wchar_t* group) { StoreText(K::Group, group); }
    void SetSoilProp(const wchar_t* name) { StoreText(K::SoilProp, name); }
    void SetBackFill(const wchar_t* name) { StoreText(K::BackFill, name); }
    void SetTrenchName(const wchar_t* name) { StoreText(K::Trench, name); }
};

class CSupportData : public TRecord<SupportData> {
    using K = SupportKind;
    // Indexed by the number of a Type, so the words must stand in the order of the enumerators:
    // Sliding is 1 and gives "sliding".
    static constexpr std::string_view kTypeWords[] = {"anchor", "sliding", "clamp", "direct",
                                                      "dirgap", "spring",  "hanger"};
    // Indexed by the number of an Axis in the same way: HorizontalVertical is 1 and gives "1h2v",
    // User1 is 2 and gives "user1".
    static constexpr std::string_view kAxisWords[] = {"pipe", "1h2v", "user1", "user2", "user3"};

public:
    // A new enumerator needs its word at the same place in the table. A number past the end of the
    // table is dropped by StoreWord without a refusal, so the old type would stay and the record
    // would still count as good.
    enum Type : int { Anchor, Sliding, Clamp, Direct, DirGap, Spring, Hanger };
    enum Axis : int { PipeAxes, HorizontalVertical, User1, User2, User3 };

    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetType(Type type) { StoreWord(K::Type, type, kTypeWords); }
    void SetFricS(double value) { StoreReal(K::FricS, value); }
    void SetFricC(double value) { StoreReal(K::FricC, value); }
    void SetFricD(double value) { StoreReal(K::FricD, value); }
    void SetGap1(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Gap1, value); }
    void SetGap2(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Gap2, value); }
    void SetH1(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::H1, value); }
    void SetH2(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::H2, value); }
    // A stiffness in kilogram-force per millimetre.
    void SetStiff(const kest::CLinearCompliance& compliance) {
        // Stiffness is the inverse of compliance: 0.01 mm per kilogram-force is stored as 1 / 0.01
        // = 100. A zero compliance gives infinity, which StoreReal refuses, so a fully rigid
        // support cannot be described through this setter.
        StoreReal(K::Stiff, 1.0 / kest::CMiliMetrPerKilogramForce(compliance).AsReal());
    }
    void SetFixD(const wchar_t* text) { StoreText(K::FixD, text); }
    // The six Dis and Rot switches are independent of one another. Turning one off stores kOff,
    // not the word false.
    void SetDis1(bool on) { StoreSwitch(K::Dis1, on, switches::kTrue, switches::kOff); }
    void SetDis2(bool on) { StoreSwitch(K::Dis2, on, switches::kTrue, switches::kOff); }
    void SetDis3(bool on) { StoreSwitch(K::Dis3, on, switches::kTrue, switches::kOff); }
    void SetRot1(bool on) { StoreSwitch(K::Rot1, on, switches::kTrue, switches::kOff); }
    void SetRot2(bool on) { StoreSwitch(K::Rot2, on, switches::kTrue, switches::kOff); }
    void SetRot3(bool on) { StoreSwitch(K::Rot3, on, switches::kTrue, switches::kOff); }
    void SetAxis(Axis axis) { StoreWord(K::Axis, axis, kAxisWords); }
    // Axis1 and Axis2 are free texts; nothing ties them to the word chosen in SetAxis.
    void SetAxis1(const wchar_t* text) { StoreText(K::Axis1, text); }
    void SetAxis2(const wchar_t* text) { StoreText(K::Axis2, text); }
};

// A corner is stored whole or refused whole, so old and new coordinates never mix. For (100, 50,
// NaN) the x and y are refused along with the z, and the record stays out of the model until that
// corner is set again.
class CSoilFaceData : public TRecord<SoilFaceData> {
    using K = SoilFaceKind;

public:
    // The coordinates are plain numbers and are stored without a unit conversion, unlike the
    // lengths in the other records.
    void SetPnt1(const kest::geometry::CPoint3d& corner) {
        StorePoint(K::X1, K::Y1, K::Z1, corner);
    }
    void SetPnt2(const kest::geometry::CPoint3d& corner) {
        StorePoint(K::X2, K::Y2, K::Z2, corner);
    }
    void SetPnt3(const kest::geometry::CPoint3d& corner) {
        StorePoint(K::X3, K::Y3, K::Z3, corner);
    }
    // Can be left out for a face with three corners.
    void SetPnt4(const kest::geometry::CPoint3d& corner) {
        StorePoint(K::X4, K::Y4, K::Z4, corner);
    }
};

// Three groups of the same eight values, under plain, Mag and Elb names. The groups are
// independent: SetDe fills neither MagDe nor ElbDe, so a value common to all three has to be set
// three times.
class CTeeData : public TRecord<TeeData> {
    using K = TeeKind;

public:
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::De, value); }
    void SetDy(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Dy, value); }
    void SetSs(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Ss, value); }
    void SetMat(const wchar_t* name) { StoreText(K::Mat, name); }
    void SetWt(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Wt, value); }
    void SetIs(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Is, value); }
    void SetIt(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::It, value); }
    void SetId(const kest::CDensity& value) { StoreIn<kest::CKiloGrammPerMetrCubic>(K::Id, value); }
    void SetMagDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::MagDe, value); }
    void SetMagDy(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::MagDy, value); }
    void SetMagSs(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::MagSs, value); }
    void SetMagMat(const wchar_t* name) { StoreText(K::MagMat, name); }
    void SetMagWt(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::MagWt, value); }
    void SetMagIs(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::MagIs, value); }
    void SetMagIt(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::MagIt, value); }
    void SetMagId(const kest::CDensity& value) {
        StoreIn<kest::CKiloGrammPerMetrCubic>(K::MagId, value);
    }
    void SetElbDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::ElbDe, value); }
    void SetElbDy(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::ElbDy, value); }
    void SetElbSs(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::ElbSs, value); }
    void SetElbMat(const wchar_t* name) { StoreText(K::ElbMat, name); }
    void SetElbWt(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::ElbWt, value); }
    void SetElbIs(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::ElbIs, value); }
    void SetElbIt(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::ElbIt, value); }
    void SetElbId(const kest::CDensity& value) {
        StoreIn<kest::CKiloGrammPerMetrCubic>(K::ElbId, value);
    }
    // Length and Height are in metres, the sizes in the three groups in millimetres.
    void SetLength(const kest::CLength& value) { StoreIn<kest::CMetr>(K::Length, value); }
    void SetHeight(const kest::CLength& value) { StoreIn<kest::CMetr>(K::Height, value); }
    // Fills K::Mass, which is apart from the Wt, MagWt and ElbWt of the groups.
    void SetWeight(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Mass, value); }
};

// The quotes that SetName adds are part of the stored text. A name that itself holds a quote is
// refused before they are added, so the stored name has just the outer two.
class CTrenchData : public TRecord<TrenchData> {
    using K = TrenchKind;

public:
    // The name is kept between double quotes.
    void SetName(const wchar_t* name) { StoreText(K::Name, name, "\""); }
    void SetHc(bool on) { StoreSwitch(K::Hc, on, switches::kTrue, switches::kFalse); }
    // The lengths of a trench are all in metres, with no millimetre values among them.
    void SetH(const kest::CLength& value) { StoreIn<kest::CMetr>(K::H, value); }
    void SetBc(bool on) { StoreSwitch(K::Bc, on, switches::kTrue, switches::kFalse); }
    void SetB(const kest::CLength& value) { StoreIn<kest::CMetr>(K::B, value); }
    void SetA(const kest::CLength& value) { StoreIn<kest::CMetr>(K::A, value); }
    void SetQ(const kest::CLength& value) { StoreIn<kest::CMetr>(K::Q, value); }
    // An angle in radians: Degrees(30) is stored as about 0.5236.
    void SetW(const kest::CPlaneAngle& value) { StoreIn<kest::CAngleRadian>(K::W, value); }
    void SetNgor(double value) { StoreReal(K::Ngor, value); }
};

class CValveData : public TRecord<ValveData> {
    using K = ValveKind;

public:
    void SetName(const wchar_t* name) { StoreText(K::Name, name); }
    void SetDy(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Dy, value); }
    void SetDe(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::De, value); }
    void SetSs(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::Ss, value); }
    void SetFs(bool on) { StoreSwitch(K::Fs, on, switches::kOn, switches::kOff); }
    // A name only; nothing here checks that such a support was added to the model.
    void SetSupport(const wchar_t* name) { StoreText(K::Support, name); }
    void SetMat(const wchar_t* name) { StoreText(K::Mat, name); }
    // In metres, while InletL is in millimetres: Metres(0.48) is stored as 0.48, but the same
    // length given to SetInletL becomes 480.
    void SetLength(const kest::CLength& value) { StoreIn<kest::CMetr>(K::Length, value); }
    void SetWeight(const kest::CMass& value) { StoreIn<kest::CKiloGramm>(K::Mass, value); }
    void SetInletD(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::InletD, value); }
    void SetInletS(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::InletS, value); }
    void SetInletL(const kest::CLength& value) { StoreIn<kest::CMilliMetr>(K::InletL, value); }
};

}  // namespace CPipe
