#pragma once
// Soils and materials.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/EnumTags.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

class CGround : public CKindElement {
public:
    CGround();
    CGround(const CGround&) = default;
    CGround& operator=(const CGround&) = default;
    ~CGround() override;
    static const KindTable& Kind();

    START_INT_KEY(Code, kCode)
    // The soil number; the file takes its soil name before START 4.67.
    START_INT_KEY(Name, kName)
    START_TEXT_KEY(Descr, kDescr)
    START_REAL_KEY(DeformationModule, kDeformationModule)
    START_UNIT_SETTER(DeformationModule, kDeformationModule, kest::CPressure,
                      kest::CTonneForcePerMeterSquare)
    START_REAL_KEY(PuassonFactor, kPuassonFactor)
    START_REAL_KEY(PorosityFactor, kPorosityFactor)
    START_REAL_KEY(AngleOfInternalFactor, kAngleOfInternalFactor)
    START_REAL_KEY(VolumeWeight, kVolumeWeight)
    START_UNIT_SETTER(VolumeWeight, kVolumeWeight, kest::CUnitWeight, kest::CTonneForcePerMetrCubic)
    START_REAL_KEY(Cohesion, kCohesion)
    START_UNIT_SETTER(Cohesion, kCohesion, kest::CPressure, kest::CTonneForcePerMeterSquare)
    START_REAL_KEY(CarryAbility, kCarryAbility)
    START_UNIT_SETTER(CarryAbility, kCarryAbility, kest::CUnitWeight, kest::CTonneForcePerMetrCubic)
    START_REAL_KEY(ResistLongDisplFactor, kResistLongDisplFactor)
    START_UNIT_SETTER(ResistLongDisplFactor, kResistLongDisplFactor, kest::CUnitWeight,
                      kest::CTonneForcePerMetrCubic)
    START_REAL_KEY(VolumeWeightSkeleton, kVolumeWeightSkeleton)
    START_UNIT_SETTER(VolumeWeightSkeleton, kVolumeWeightSkeleton, kest::CUnitWeight,
                      kest::CTonneForcePerMetrCubic)

protected:
    const CStartTag* HeldKey(std::size_t row) const override;

private:
    enum Row : std::size_t {
        kCode,
        kName,
        kDescr,
        kDeformationModule,
        kPuassonFactor,
        kPorosityFactor,
        kAngleOfInternalFactor,
        kVolumeWeight,
        kCohesion,
        kCarryAbility,
        kResistLongDisplFactor,
        kVolumeWeightSkeleton,
    };

    CNameTag m_name;
};

class CMaterial : public CKindElement {
public:
    CMaterial();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Version, kVersion)
    START_TEXT_KEY(Name, kName)
    START_TEXT_KEY(Class, kClass)
    START_TEXT_KEY(Code_norm, kCode_norm)
    START_REAL_GETTER(Density, kDensity)
    START_UNIT_SETTER(Density, kDensity, kest::CDensity, kest::CTonnsPerMetrCubic)
    START_REAL_KEY(Thinkness1, kThinkness1)
    START_UNIT_SETTER(Thinkness1, kThinkness1, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Thinkness2, kThinkness2)
    START_UNIT_SETTER(Thinkness2, kThinkness2, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LimitOfYield1, kLimitOfYield1)
    START_SETTER_VIA(LimitOfYield1, kLimitOfYield1, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(LimitOfYield2, kLimitOfYield2)
    START_SETTER_VIA(LimitOfYield2, kLimitOfYield2, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(Temperature, kTemperature)
    START_REAL_KEY(Stress_01, kStress_01)
    START_UNIT_SETTER(Stress_01, kStress_01, kest::CPressure, kest::CTonneForcePerMeterSquare)
    START_REAL_KEY(Stress_10, kStress_10)
    START_UNIT_SETTER(Stress_10, kStress_10, kest::CPressure, kest::CTonneForcePerMeterSquare)
    START_REAL_KEY(Stress_20, kStress_20)
    START_UNIT_SETTER(Stress_20, kStress_20, kest::CPressure, kest::CTonneForcePerMeterSquare)
    START_REAL_KEY(Stress_30, kStress_30)
    START_UNIT_SETTER(Stress_30, kStress_30, kest::CPressure, kest::CTonneForcePerMeterSquare)
    START_REAL_KEY(LimitOfYield, kLimitOfYield)
    START_SETTER_VIA(LimitOfYield, kLimitOfYield, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(Stress, kStress)
    START_SETTER_VIA(Stress, kStress, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(R1, kR1)
    START_SETTER_VIA(R1, kR1, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(R2, kR2)
    START_SETTER_VIA(R2, kR2, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(Nom_stress1, kNom_stress1)
    START_SETTER_VIA(Nom_stress1, kNom_stress1, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(Nom_stress2, kNom_stress2)
    START_SETTER_VIA(Nom_stress2, kNom_stress2, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(Ung, kUng)
    START_SETTER_VIA(Ung, kUng, kest::CPressure, StoreByDatabase)
    START_REAL_KEY(KLEXP, kKLEXP)
    START_REAL_KEY(Puasson, kPuasson)
    START_REAL_KEY(TemperatureGRP, kTemperatureGRP)
    START_REAL_KEY(DataGRP1, kDataGRP1)
    START_UNIT_SETTER(DataGRP1, kDataGRP1, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP2, kDataGRP1 + 1)
    START_UNIT_SETTER(DataGRP2, kDataGRP1 + 1, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP3, kDataGRP1 + 2)
    START_UNIT_SETTER(DataGRP3, kDataGRP1 + 2, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP4, kDataGRP1 + 3)
    START_UNIT_SETTER(DataGRP4, kDataGRP1 + 3, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP5, kDataGRP1 + 4)
    START_UNIT_SETTER(DataGRP5, kDataGRP1 + 4, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP6, kDataGRP1 + 5)
    START_UNIT_SETTER(DataGRP6, kDataGRP1 + 5, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP7, kDataGRP1 + 6)
    START_UNIT_SETTER(DataGRP7, kDataGRP1 + 6, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP8, kDataGRP1 + 7)
    START_UNIT_SETTER(DataGRP8, kDataGRP1 + 7, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP9, kDataGRP1 + 8)
    START_UNIT_SETTER(DataGRP9, kDataGRP1 + 8, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP10, kDataGRP1 + 9)
    START_UNIT_SETTER(DataGRP10, kDataGRP1 + 9, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP11, kDataGRP1 + 10)
    START_UNIT_SETTER(DataGRP11, kDataGRP1 + 10, kest::CPressure, kest::CMegaPascals)
    START_REAL_KEY(DataGRP12, kDataGRP1 + 11)
    START_UNIT_SETTER(DataGRP12, kDataGRP1 + 11, kest::CPressure, kest::CMegaPascals)

private:
    enum Row : std::size_t {
        kVersion,
        kName,
        kClass,
        kCode_norm,
        kDensity,
        kThinkness1,
        kThinkness2,
        kLimitOfYield1,
        kLimitOfYield2,
        kTemperature,
        kStress_01,
        kStress_10,
        kStress_20,
        kStress_30,
        kLimitOfYield,
        kStress,
        kR1,
        kR2,
        kNom_stress1,
        kNom_stress2,
        kUng,
        kKLEXP,
        kPuasson,
        kTemperatureGRP,
        kDataGRP1,
    };

    // Megapascals for a database version of exactly "5" or none, tonne-force per square metre
    // for any other, as the version stands at the call.
    bool StoreByDatabase(std::size_t row, const kest::CPressure& pressure);
};

class CGroundSect : public TElementSect<CGround> {};
class CMaterialSect : public TElementSect<CMaterial> {};

}  // namespace start
