/*
 * Gives typed access to the rows of four small kinds, by row number in each class's kind table.
 * CFlange and CBallast inherit their accessors from CNodeLengthWeight and differ in the table they
 * pass to the base constructor. CCap has a node and nothing else, and CAxialExpGlands adds a
 * friction force and a travel limit.
 */
#pragma once
// Flanges, caps, ballast and axial expansion glands.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

// The shape flange and ballast share: node, length, weight.
class CNodeLengthWeight : public CKindElement {
public:
    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Length, kLength)
    START_UNIT_SETTER(Length, kLength, kest::CLength, kest::CMilliMetr)
    START_REAL_KEY(Weight, kWeight)
    START_UNIT_SETTER(Weight, kWeight, kest::CForce, kest::CKilogramForce)

protected:
    using CKindElement::CKindElement;

private:
    // Both CFlange::Kind() and CBallast::Kind() must follow this order, so a change here touches
    // two tables.
    enum Row : std::size_t { kSnode, kLength, kWeight };
};

class CFlange : public CNodeLengthWeight {
public:
    CFlange();
    using CNodeLengthWeight::CNodeLengthWeight;
    static const KindTable& Kind();
};

class CBallast : public CNodeLengthWeight {
public:
    CBallast();
    using CNodeLengthWeight::CNodeLengthWeight;
    static const KindTable& Kind();
};

class CCap : public CKindElement {
public:
    CCap();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(Snode, kSnode)

private:
    enum Row : std::size_t { kSnode };
};

class CAxialExpGlands : public CKindElement {
public:
    CAxialExpGlands();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    // Ffric is kept in tonne-force, not in the kgf used for the weights above: 1500 kgf is 1.5 in
    // this row. The travel limit is a length in mm.
    START_TEXT_KEY(Snode, kSnode)
    START_REAL_KEY(Ffric, kFfric)
    START_UNIT_SETTER(Ffric, kFfric, kest::CForce, kest::CTonneForce)
    START_REAL_KEY(LimitDispl, kLimitDispl)
    START_UNIT_SETTER(LimitDispl, kLimitDispl, kest::CLength, kest::CMilliMetr)

private:
    enum Row : std::size_t { kSnode, kFfric, kLimitDispl };
};

class CFlangeSect : public TElementSect<CFlange> {};
class CBallastSect : public TElementSect<CBallast> {};
class CCapSect : public TElementSect<CCap> {};
class CAxialExpGlandsSect : public TElementSect<CAxialExpGlands> {};

}  // namespace start
