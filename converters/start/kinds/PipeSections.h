#pragma once
// Pipe sections, nodes and rigid elements.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/kinds/WallThickness.h"

namespace start {

class CPipeLot : public TWallThickness<8, 9, 10> {
public:
    CPipeLot();
    using TWallThickness::TWallThickness;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_TEXT_KEY(Enode, kEnode)
    // The nodes and the offsets between them, as their setters give each: what a build gives
    // every section.
    bool SetPlace(const KeyText& start, const KeyText& end, const RealText& x, const RealText& y,
                  const RealText& z) {
        StoreEach(At(kSnode, start), At(kEnode, end), At(kX, x), At(kY, y), At(kZ, z));
        return true;
    }
    START_REAL_KEY(X, kX)
    START_UNIT_SETTER(X, kX, kest::CLength, kest::CMetr)
    START_REAL_TEXT_SETTER(X, kX)
    START_REAL_KEY(Y, kY)
    START_UNIT_SETTER(Y, kY, kest::CLength, kest::CMetr)
    START_REAL_TEXT_SETTER(Y, kY)
    START_REAL_KEY(Z, kZ)
    START_UNIT_SETTER(Z, kZ, kest::CLength, kest::CMetr)
    START_REAL_TEXT_SETTER(Z, kZ)
    START_REAL_KEY(Diam, kDiam)
    START_UNIT_SETTER(Diam, kDiam, kest::CLength, kest::CMilliMetr)
    START_TEXT_KEY(Material, kMaterial)
    START_INT_KEY(Method, kMethod)
    START_REAL_KEY(Press, kPress)
    START_UNIT_SETTER(Press, kPress, kest::CPressure, kest::CKilogramForcePerCentiMeterSquare)
    START_REAL_KEY(Temp, kTemp)
    START_REAL_KEY(Weight_p, kWeight_p)
    START_UNIT_SETTER(Weight_p, kWeight_p, kest::CMass, kest::CKiloGramm)
    START_REAL_KEY(Weight_i, kWeight_i)
    START_UNIT_SETTER(Weight_i, kWeight_i, kest::CMass, kest::CKiloGramm)
    START_REAL_KEY(Weight_pr, kWeight_pr)
    START_UNIT_SETTER(Weight_pr, kWeight_pr, kest::CMass, kest::CKiloGramm)
    START_REAL_GETTER(Density, kDensity)
    START_UNIT_SETTER(Density, kDensity, kest::CDensity, kest::CTonnsPerMetrCubic)
    START_REAL_KEY(Press_t, kPress_t)
    START_UNIT_SETTER(Press_t, kPress_t, kest::CPressure, kest::CKilogramForcePerCentiMeterSquare)
    START_REAL_KEY(Kweldt, kKweldt)
    START_REAL_KEY(Kweldp, kKweldp)
    START_REAL_KEY(Kaver, kKaver)
    START_REAL_KEY(Krelax, kKrelax)
    START_REAL_KEY(Kcycl, kKcycl)
    START_INT_KEY(Category, kCategory)
    START_INT_KEY(Product, kProduct)
    START_REAL_KEY(K1, kK1)
    START_REAL_KEY(K2, kK2)
    START_REAL_KEY(SafetyKpress, kSafetyKpress)
    START_REAL_KEY(Kover, kKover)
    START_REAL_KEY(ForceWeight, kForceWeight)
    START_UNIT_SETTER(ForceWeight, kForceWeight, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(ForceX, kForceX)
    START_UNIT_SETTER(ForceX, kForceX, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(ForceY, kForceY)
    START_UNIT_SETTER(ForceY, kForceY, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(ForceZ, kForceZ)
    START_UNIT_SETTER(ForceZ, kForceZ, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(Dcoat, kDcoat)
    START_UNIT_SETTER(Dcoat, kDcoat, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Zstart, kZstart)
    START_UNIT_SETTER(Zstart, kZstart, kest::CLength, kest::CMetr)
    START_REAL_KEY(Zend, kZend)
    START_UNIT_SETTER(Zend, kZend, kest::CLength, kest::CMetr)
    START_INT_KEY(Wateruse, kWateruse)
    START_INT_KEY(Subsidenceuse, kSubsidenceuse)
    START_REAL_KEY(Hwaterstart, kHwaterstart)
    START_UNIT_SETTER(Hwaterstart, kHwaterstart, kest::CLength, kest::CMetr)
    START_REAL_KEY(Hwaterend, kHwaterend)
    START_UNIT_SETTER(Hwaterend, kHwaterend, kest::CLength, kest::CMetr)
    START_REAL_KEY(Thicknesscoat, kThicknesscoat)
    START_UNIT_SETTER(Thicknesscoat, kThicknesscoat, kest::CLength, kest::CMilliMetr)
    START_TEXT_KEY(Gbottom, kGbottom)
    START_TEXT_KEY(Gup, kGup)
    START_REAL_KEY(Hsubsidencestart, kHsubsidencestart)
    START_UNIT_SETTER(Hsubsidencestart, kHsubsidencestart, kest::CLength, kest::CMetr)
    START_REAL_KEY(Hsubsidencestart2, kHsubsidencestart2)
    START_UNIT_SETTER(Hsubsidencestart2, kHsubsidencestart2, kest::CLength, kest::CMetr)
    START_INT_KEY(Typeinsul, kTypeinsul)
    START_REAL_KEY(Nm, kNm)
    START_INT_KEY(Typepad, kTypepad)

private:
    enum Row : std::size_t {
        kSnode,
        kEnode,
        kX,
        kY,
        kZ,
        kDiam,
        kMaterial,
        kMethod,
        kThickness_Nom,
        kAllowThickness,
        kAllowThickness_cor,
        kPress,
        kTemp,
        kWeight_p,
        kWeight_i,
        kWeight_pr,
        kDensity,
        kPress_t,
        kKweldt,
        kKweldp,
        kKaver,
        kKrelax,
        kKcycl,
        kCategory,
        kProduct,
        kK1,
        kK2,
        kSafetyKpress,
        kKover,
        kForceWeight,
        kForceX,
        kForceY,
        kForceZ,
        kDcoat,
        kZstart,
        kZend,
        kWateruse,
        kSubsidenceuse,
        kHwaterstart,
        kHwaterend,
        kThicknesscoat,
        kGbottom,
        kGup,
        kHsubsidencestart,
        kHsubsidencestart2,
        kTypeinsul,
        kNm,
        kTypepad,
    };
    static_assert(kThickness_Nom == 8 && kAllowThickness == 9 && kAllowThickness_cor == 10);
};

class CNode : public CKindElement {
public:
    CNode();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_TEXT_KEY(Description, kDescription)
    START_REAL_KEY(ForceX, kForceX)
    START_UNIT_SETTER(ForceX, kForceX, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(ForceY, kForceY)
    START_UNIT_SETTER(ForceY, kForceY, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(ForceZ, kForceZ)
    START_UNIT_SETTER(ForceZ, kForceZ, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(MomentX, kMomentX)
    START_UNIT_SETTER(MomentX, kMomentX, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(MomentY, kMomentY)
    START_UNIT_SETTER(MomentY, kMomentY, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(MomentZ, kMomentZ)
    START_UNIT_SETTER(MomentZ, kMomentZ, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(ForceWX, kForceWX)
    START_UNIT_SETTER(ForceWX, kForceWX, kest::CForce, kest::CKilogramForce)
    START_REAL_KEY(MomentWX, kMomentWX)
    START_UNIT_SETTER(MomentWX, kMomentWX, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(MomentWY, kMomentWY)
    START_UNIT_SETTER(MomentWY, kMomentWY, kest::CTorque, kest::CKilogramForceMetr)

private:
    enum Row : std::size_t {
        kSnode,
        kDescription,
        kForceX,
        kForceY,
        kForceZ,
        kMomentX,
        kMomentY,
        kMomentZ,
        kForceWX,
        kMomentWX,
        kMomentWY,
    };
};

class CRigidElement : public CKindElement {
public:
    CRigidElement();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_TEXT_KEY(Enode, kEnode)
    START_INT_KEY(FlagMaterial, kFlagMaterial)
    START_REAL_KEY(X, kX)
    START_UNIT_SETTER(X, kX, kest::CLength, kest::CMetr)
    START_REAL_KEY(Y, kY)
    START_UNIT_SETTER(Y, kY, kest::CLength, kest::CMetr)
    START_REAL_KEY(Z, kZ)
    START_UNIT_SETTER(Z, kZ, kest::CLength, kest::CMetr)
    START_TEXT_KEY(Material, kMaterial)
    START_INT_KEY(Method, kMethod)
    START_REAL_KEY(Temp, kTemp)
    START_REAL_KEY(Weight, kWeight)
    START_UNIT_SETTER(Weight, kWeight, kest::CMass, kest::CKiloGramm)

private:
    enum Row : std::size_t {
        kSnode,
        kEnode,
        kFlagMaterial,
        kX,
        kY,
        kZ,
        kMaterial,
        kMethod,
        kTemp,
        kWeight,
    };
};

class CPipeLotSect : public TElementSect<CPipeLot> {};
class CNodeSect : public TElementSect<CNode> {};
class CRigidElementSect : public TElementSect<CRigidElement> {};

}  // namespace start
