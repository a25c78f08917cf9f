/*
 * Gives typed access to imposed deformations and to two compensator kinds, each accessor reading
 * or setting one numbered row of the class's kind table. The unit in a setter is the one the row
 * is kept in, so the caller passes a quantity and not a bare number. CDeformation addresses its
 * rows by literal numbers, while CExpantionJoint and CGimbal use a private enum. The three classes
 * share no rows beyond the node at 0.
 */
#pragma once
// Imposed deformations, axial and angular compensators.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

// Rows: node, compression, tension, neighbouring node, then the linear displacements (mm) and
// the angular ones (radians) in the working, cold and test states, X, Y, Z each.
class CDeformation : public CKindElement {
public:
    CDeformation();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    // Linear rows follow 4 + 3 * state + axis, with working, cold and test as 0, 1, 2 and X, Y, Z
    // as 0, 1, 2: LinYtest is 4 + 6 + 1 = 11. Angles repeat the pattern from 13, so AngleZcold is
    // 13 + 3 + 2 = 18. The numbers are literals, so a row inserted into the table shifts every
    // accessor behind it without a compile error.
    START_TEXT_KEY(SNode, 0)
    START_REAL_KEY(Press, 1)
    START_UNIT_SETTER(Press, 1, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Strain, 2)
    START_UNIT_SETTER(Strain, 2, kest::CLength, kest::CMilliMetr)
    START_TEXT_KEY(NNode2, 3)
    START_REAL_KEY(LinX, 4)
    START_UNIT_SETTER(LinX, 4, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinY, 5)
    START_UNIT_SETTER(LinY, 5, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinZ, 6)
    START_UNIT_SETTER(LinZ, 6, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinXcold, 7)
    START_UNIT_SETTER(LinXcold, 7, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinYcold, 8)
    START_UNIT_SETTER(LinYcold, 8, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinZcold, 9)
    START_UNIT_SETTER(LinZcold, 9, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinXtest, 10)
    START_UNIT_SETTER(LinXtest, 10, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinYtest, 11)
    START_UNIT_SETTER(LinYtest, 11, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(LinZtest, 12)
    START_UNIT_SETTER(LinZtest, 12, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(AngleX, 13)
    START_UNIT_SETTER(AngleX, 13, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleY, 14)
    START_UNIT_SETTER(AngleY, 14, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleZ, 15)
    START_UNIT_SETTER(AngleZ, 15, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleXcold, 16)
    START_UNIT_SETTER(AngleXcold, 16, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleYcold, 17)
    START_UNIT_SETTER(AngleYcold, 17, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleZcold, 18)
    START_UNIT_SETTER(AngleZcold, 18, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleXtest, 19)
    START_UNIT_SETTER(AngleXtest, 19, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleYtest, 20)
    START_UNIT_SETTER(AngleYtest, 20, kest::CPlaneAngle, kest::CAngleRadian)
    START_REAL_KEY(AngleZtest, 21)
    START_UNIT_SETTER(AngleZtest, 21, kest::CPlaneAngle, kest::CAngleRadian)
};

// Compliance here is linear, in mm per kgf, and the permissible travel is a length in mm, which
// sets it apart from CGimbal, where accessors of the same names take other quantities.
class CExpantionJoint : public CKindElement {
public:
    CExpantionJoint();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(SNode, kSNode)
    START_INT_KEY(Type, kType)
    START_REAL_KEY(Square, kSquare)
    START_UNIT_SETTER(Square, kSquare, kest::CArea, kest::CMiliMetrSquare)
    START_REAL_KEY(Flexibility, kFlexibility)
    START_UNIT_SETTER(Flexibility, kFlexibility, kest::CLinearCompliance,
                      kest::CMiliMetrPerKilogramForce)
    START_REAL_KEY(LimitDispl, kLimitDispl)
    START_UNIT_SETTER(LimitDispl, kLimitDispl, kest::CLength, kest::CMilliMetr)
    START_INT_KEY(AngleVerify, kAngleVerify)

private:
    // The names stand for rows 0 to 5, so the table needs its rows in this order.
    enum Row : std::size_t { kSNode, kType, kSquare, kFlexibility, kLimitDispl, kAngleVerify };
};

// Compliance is angular, in degrees per kgf·cm; passing a linear compliance here doesn't fit the
// setter's quantity type.
class CGimbal : public CKindElement {
public:
    CGimbal();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Flexibility, kFlexibility)
    START_UNIT_SETTER(Flexibility, kFlexibility, kest::CAngularCompliance,
                      kest::CDegreesPerKilogramForcePerCentiMetr)
    // The permissible travel is taken as a force, as START's tables have it.
    START_REAL_KEY(LimitDispl, kLimitDispl)
    START_UNIT_SETTER(LimitDispl, kLimitDispl, kest::CForce, kest::CKilogramForce)

private:
    enum Row : std::size_t { kSnode, kFlexibility, kLimitDispl };
};

// Plain names for the TElementSect instantiations; with no members of their own, they change only
// if the element type or the template does.
class CDeformationSect : public TElementSect<CDeformation> {};
class CExpantionJointSect : public TElementSect<CExpantionJoint> {};
class CGimbalSect : public TElementSect<CGimbal> {};

}  // namespace start
