/*
 * Maps typed accessors for bends and bent pipe runs onto numbered rows of their kind tables,
 * converting lengths to millimetres and weights to kilograms in the unit setters. The wall
 * allowance rows are delegated to TWallAllowances, which receives their positions as template
 * arguments. CCurvedRun carries the accessors and the rows for both pipe kinds, and each of these
 * adds only its constructors and its table. Rows, enums and template arguments have to move
 * together.
 */
#pragma once
// Bends, curved pipes and elastically bent pipes.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/kinds/WallThickness.h"

namespace start {

// The arguments 8 and 12 are the rows of the wall thinning allowance and the corrosion allowance.
// They are written as literals because the Row enum is declared inside the class and can't be
// named in the base clause.
class CBend : public TWallAllowances<8, 12> {
public:
    CBend();
    using TWallAllowances::TWallAllowances;
    static const KindTable& Kind();

    START_TEXT_KEY(SNode, kSNode)
    START_INT_KEY(TypeBend, kTypeBend)
    START_REAL_KEY(Radius, kRadius)
    START_UNIT_SETTER(Radius, kRadius, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Weight, kWeight)
    START_UNIT_SETTER(Weight, kWeight, kest::CMass, kest::CKiloGramm)
    START_INT_KEY(AutoWeight, kAutoWeight)
    START_TEXT_KEY(Material, kMaterial)
    START_INT_KEY(Method, kMethod)
    START_REAL_KEY(Thickness_nom, kThickness_nom)
    START_UNIT_SETTER(Thickness_nom, kThickness_nom, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(AllowThickness_up, kAllowThickness_up)
    START_UNIT_SETTER(AllowThickness_up, kAllowThickness_up, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(AllowThickness_down, kAllowThickness_down)
    START_UNIT_SETTER(AllowThickness_down, kAllowThickness_down, kest::CLength, kest::CMilliMetr)
    START_INT_KEY(AllowThickness_down_use, kAllowThickness_down_use)
    START_REAL_KEY(Koval, kKoval)
    START_REAL_KEY(Kweldp, kKweldp)
    START_REAL_KEY(K1, kK1)
    START_INT_KEY(NumFlange, kNumFlange)
    START_INT_KEY(NumChamfer, kNumChamfer)
    START_INT_KEY(Placement, kPlacement)

private:
    enum Row : std::size_t {
        kSNode,
        kTypeBend,
        kRadius,
        kWeight,
        kAutoWeight,
        kMaterial,
        kMethod,
        kThickness_nom,
        // This row and kAllowThickness_cor have no accessor in this class; they are listed to keep
        // the numbering of the rows after them and to feed the check below.
        kAllowThickness,
        kAllowThickness_up,
        kAllowThickness_down,
        kAllowThickness_down_use,
        kAllowThickness_cor,
        kKoval,
        kKweldp,
        kK1,
        kNumFlange,
        kNumChamfer,
        kPlacement,
    };
    // Stops the build if an enum edit moves either allowance away from the base class arguments.
    // It doesn't look at the table, so a row added to Kind() alone still compiles.
    static_assert(kAllowThickness == 8 && kAllowThickness_cor == 12);
};

// The keys curved and elastically bent pipes share; they differ only in their section.
class CCurvedRun : public TWallAllowances<4, 5> {
public:
    // Radius and Thickness_nom use integer accessors here, while CBend declares the same two as
    // real, so code can't treat the two classes alike.
    START_TEXT_KEY(Snode, kSnode)
    START_INT_KEY(Radius, kRadius)
    START_UNIT_SETTER(Radius, kRadius, kest::CLength, kest::CMilliMetr)
    START_TEXT_KEY(Material, kMaterial)
    START_INT_KEY(Thickness_nom, kThickness_nom)
    START_WHOLE_UNIT_SETTER(Thickness_nom, kThickness_nom, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Weight_p, kWeight_p)
    START_UNIT_SETTER(Weight_p, kWeight_p, kest::CMass, kest::CKiloGramm)
    START_REAL_KEY(Weight_i, kWeight_i)
    START_UNIT_SETTER(Weight_i, kWeight_i, kest::CMass, kest::CKiloGramm)
    START_REAL_KEY(Weight_pr, kWeight_pr)
    START_UNIT_SETTER(Weight_pr, kWeight_pr, kest::CMass, kest::CKiloGramm)
    START_REAL_GETTER(Density, kDensity)
    START_UNIT_SETTER(Density, kDensity, kest::CDensity, kest::CTonnsPerMetrCubic)

protected:
    using TWallAllowances::TWallAllowances;
    // Both kinds' rows; `type` and `sectionNames` tell them apart.
    static KindTable MakeKind(START::TYPE type, const VersionTexts& sectionNames);

private:
    // Must list the rows in the order MakeKind writes them, since both derived kinds use these
    // numbers.
    enum Row : std::size_t {
        kSnode,
        kRadius,
        kMaterial,
        kThickness_nom,
        kAllowThickness,
        kAllowThickness_cor,
        kWeight_p,
        kWeight_i,
        kWeight_pr,
        kDensity,
    };
    // Same guard as in CBend, for the arguments of TWallAllowances<4, 5>.
    static_assert(kAllowThickness == 4 && kAllowThickness_cor == 5);
};

class CCurvePipe : public CCurvedRun {
public:
    CCurvePipe();
    using CCurvedRun::CCurvedRun;
    static const KindTable& Kind();
};

class CCurvePipe2 : public CCurvedRun {
public:
    CCurvePipe2();
    using CCurvedRun::CCurvedRun;
    static const KindTable& Kind();
};

// Each section class only names one instantiation of TElementSect and adds no members, so its
// behaviour comes from the template.
class CBendSect : public TElementSect<CBend> {};
class CCurvePipeSect : public TElementSect<CCurvePipe> {};
class CCurvePipe2Sect : public TElementSect<CCurvePipe2> {};

}  // namespace start
