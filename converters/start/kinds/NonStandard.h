/*
 * Gives typed access to restraints, compensators and tees whose properties come in numbered
 * families, one row per bond. CBondedElement holds the accessors for rows that sit at the same
 * place in both bonded kinds, and CNSSupport and CNSCompensator add their own rows around them.
 * The row numbers are literals that must agree with the loops filling the tables in each Kind().
 * Some rows have two setters of different quantity types, because a bond can be linear or angular,
 * and the bond type row says which one applies.
 */
#pragma once
// Non-standard restraints, compensators and tees: bonds in families of six, as data.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

// What restraints and compensators share at the same rows: the node (row 0), the angles of
// the six bonds to X, Y and Z bond by bond (rows 19 to 36) and their compliances, linear or
// angular (rows 37 to 42).
class CBondedElement : public CKindElement {
public:
    // Angle_n rows follow 19 + 3 * (n - 1) + axis, so Angle_4_Y is 19 + 9 + 1 = 29, and
    // Flexibility_n is at 36 + n. Each compliance has a setter for mm per kgf and one for degrees
    // per kgf·cm, chosen by the argument's type. Both target the same row, which keeps no mark of
    // the unit, so the caller should pick the one that matches the bond's type in TypeALBond_n,
    // and set the compliance again when that type changes.
    START_TEXT_KEY(Snode, 0)
    START_REAL_GETTER(Angle_1_X, 19)
    START_UNIT_SETTER(Angle_1_X, 19, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_1_Y, 20)
    START_UNIT_SETTER(Angle_1_Y, 20, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_1_Z, 21)
    START_UNIT_SETTER(Angle_1_Z, 21, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_2_X, 22)
    START_UNIT_SETTER(Angle_2_X, 22, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_2_Y, 23)
    START_UNIT_SETTER(Angle_2_Y, 23, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_2_Z, 24)
    START_UNIT_SETTER(Angle_2_Z, 24, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_3_X, 25)
    START_UNIT_SETTER(Angle_3_X, 25, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_3_Y, 26)
    START_UNIT_SETTER(Angle_3_Y, 26, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_3_Z, 27)
    START_UNIT_SETTER(Angle_3_Z, 27, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_4_X, 28)
    START_UNIT_SETTER(Angle_4_X, 28, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_4_Y, 29)
    START_UNIT_SETTER(Angle_4_Y, 29, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_4_Z, 30)
    START_UNIT_SETTER(Angle_4_Z, 30, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_5_X, 31)
    START_UNIT_SETTER(Angle_5_X, 31, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_5_Y, 32)
    START_UNIT_SETTER(Angle_5_Y, 32, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_5_Z, 33)
    START_UNIT_SETTER(Angle_5_Z, 33, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_6_X, 34)
    START_UNIT_SETTER(Angle_6_X, 34, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_6_Y, 35)
    START_UNIT_SETTER(Angle_6_Y, 35, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Angle_6_Z, 36)
    START_UNIT_SETTER(Angle_6_Z, 36, kest::CPlaneAngle, kest::CAngleDegree)
    START_REAL_GETTER(Flexibility_1, 37)
    START_UNIT_SETTER(Flexibility_1, 37, kest::CLinearCompliance, kest::CMiliMetrPerKilogramForce)
    START_UNIT_SETTER(Flexibility_1, 37, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    START_REAL_GETTER(Flexibility_2, 38)
    START_UNIT_SETTER(Flexibility_2, 38, kest::CLinearCompliance, kest::CMiliMetrPerKilogramForce)
    START_UNIT_SETTER(Flexibility_2, 38, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    START_REAL_GETTER(Flexibility_3, 39)
    START_UNIT_SETTER(Flexibility_3, 39, kest::CLinearCompliance, kest::CMiliMetrPerKilogramForce)
    START_UNIT_SETTER(Flexibility_3, 39, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    START_REAL_GETTER(Flexibility_4, 40)
    START_UNIT_SETTER(Flexibility_4, 40, kest::CLinearCompliance, kest::CMiliMetrPerKilogramForce)
    START_UNIT_SETTER(Flexibility_4, 40, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    START_REAL_GETTER(Flexibility_5, 41)
    START_UNIT_SETTER(Flexibility_5, 41, kest::CLinearCompliance, kest::CMiliMetrPerKilogramForce)
    START_UNIT_SETTER(Flexibility_5, 41, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    START_REAL_GETTER(Flexibility_6, 42)
    START_UNIT_SETTER(Flexibility_6, 42, kest::CLinearCompliance, kest::CMiliMetrPerKilogramForce)
    START_UNIT_SETTER(Flexibility_6, 42, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)

protected:
    using CKindElement::CKindElement;
};

// Further rows: gaps flag 1; pre-loads X, Y, Z 2-4; test state 5; limits flag 6; bond kinds
// 7-12; bond types 13-18; load limits 43-48; friction 49-51; rods 52-54.
class CNSSupport : public CBondedElement {
public:
    // Passes CNSSupport::Kind(), whose 55 rows the accessors below rely on up to row 54.
    CNSSupport();
    using CBondedElement::CBondedElement;
    static const KindTable& Kind();

    // Several accessors are named differently from their keys at 4.65: DragX is "PreCompX", Jam is
    // "Test", TypeBond_n is "RestraintType" with the bond number and TypeALBond_n is
    // "RestrDirection" with it. Families start at fixed rows, so TypeBond_n is at 6 + n,
    // TypeALBond_n at 12 + n and FML_n at 42 + n. FML_n takes a force for a linear bond or a
    // torque for an angular one, into the same row. Friction factors have no unit, and the rod
    // lengths are in metres, not millimetres.
    START_INT_KEY(GapsFlag, 1)
    START_REAL_GETTER(DragX, 2)
    START_UNIT_SETTER(DragX, 2, kest::CForce, kest::CKilogramForce)
    START_REAL_GETTER(DragY, 3)
    START_UNIT_SETTER(DragY, 3, kest::CForce, kest::CKilogramForce)
    START_REAL_GETTER(DragZ, 4)
    START_UNIT_SETTER(DragZ, 4, kest::CForce, kest::CKilogramForce)
    START_INT_KEY(Jam, 5)
    START_INT_KEY(UseLimits, 6)
    START_INT_KEY(TypeBond_1, 7)
    START_INT_KEY(TypeBond_2, 8)
    START_INT_KEY(TypeBond_3, 9)
    START_INT_KEY(TypeBond_4, 10)
    START_INT_KEY(TypeBond_5, 11)
    START_INT_KEY(TypeBond_6, 12)
    START_INT_KEY(TypeALBond_1, 13)
    START_INT_KEY(TypeALBond_2, 14)
    START_INT_KEY(TypeALBond_3, 15)
    START_INT_KEY(TypeALBond_4, 16)
    START_INT_KEY(TypeALBond_5, 17)
    START_INT_KEY(TypeALBond_6, 18)
    START_REAL_GETTER(FML_1, 43)
    START_UNIT_SETTER(FML_1, 43, kest::CForce, kest::CKilogramForce)
    START_UNIT_SETTER(FML_1, 43, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_GETTER(FML_2, 44)
    START_UNIT_SETTER(FML_2, 44, kest::CForce, kest::CKilogramForce)
    START_UNIT_SETTER(FML_2, 44, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_GETTER(FML_3, 45)
    START_UNIT_SETTER(FML_3, 45, kest::CForce, kest::CKilogramForce)
    START_UNIT_SETTER(FML_3, 45, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_GETTER(FML_4, 46)
    START_UNIT_SETTER(FML_4, 46, kest::CForce, kest::CKilogramForce)
    START_UNIT_SETTER(FML_4, 46, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_GETTER(FML_5, 47)
    START_UNIT_SETTER(FML_5, 47, kest::CForce, kest::CKilogramForce)
    START_UNIT_SETTER(FML_5, 47, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_GETTER(FML_6, 48)
    START_UNIT_SETTER(FML_6, 48, kest::CForce, kest::CKilogramForce)
    START_UNIT_SETTER(FML_6, 48, kest::CTorque, kest::CKilogramForceMetr)
    START_REAL_KEY(Kfric_1, 49)
    START_REAL_KEY(Kfric_2, 50)
    START_REAL_KEY(Kfric_3, 51)
    START_REAL_GETTER(Lrod_1, 52)
    START_UNIT_SETTER(Lrod_1, 52, kest::CLength, kest::CMetr)
    START_REAL_GETTER(Lrod_2, 53)
    START_UNIT_SETTER(Lrod_2, 53, kest::CLength, kest::CMetr)
    START_REAL_GETTER(Lrod_3, 54)
    START_UNIT_SETTER(Lrod_3, 54, kest::CLength, kest::CMetr)
};

// Further rows: bond types 1-6; local-axis flags 7-12; directions 13-18.
class CNSCompensator : public CBondedElement {
public:
    CNSCompensator();
    using CBondedElement::CBondedElement;
    static const KindTable& Kind();

    // TypeALBond_n is at row n here but at 12 + n in CNSSupport, and its 4.65 key is
    // "RestraintType" with the bond number. Code that works on both kinds can therefore share only
    // the accessors of CBondedElement. Local_n is at 6 + n and LocalAxis_n at 12 + n, so
    // LocalAxis_4 is row 16, which in a restraint holds a bond type.
    START_INT_KEY(TypeALBond_1, 1)
    START_INT_KEY(TypeALBond_2, 2)
    START_INT_KEY(TypeALBond_3, 3)
    START_INT_KEY(TypeALBond_4, 4)
    START_INT_KEY(TypeALBond_5, 5)
    START_INT_KEY(TypeALBond_6, 6)
    START_INT_KEY(Local_1, 7)
    START_INT_KEY(Local_2, 8)
    START_INT_KEY(Local_3, 9)
    START_INT_KEY(Local_4, 10)
    START_INT_KEY(Local_5, 11)
    START_INT_KEY(Local_6, 12)
    START_INT_KEY(LocalAxis_1, 13)
    START_INT_KEY(LocalAxis_2, 14)
    START_INT_KEY(LocalAxis_3, 15)
    START_INT_KEY(LocalAxis_4, 16)
    START_INT_KEY(LocalAxis_5, 17)
    START_INT_KEY(LocalAxis_6, 18)
};

// Has only the node, so it derives from CKindElement directly and none of the bond accessors apply
// to it.
class CNSBranch : public CKindElement {
public:
    CNSBranch();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, 0)
};

// Names for the TElementSect instantiations of the three kinds, with nothing added to the
// template.
class CNSSupportSect : public TElementSect<CNSSupport> {};
class CNSCompensatorSect : public TElementSect<CNSCompensator> {};
class CNSBranchSect : public TElementSect<CNSBranch> {};

}  // namespace start
