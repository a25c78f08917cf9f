/*
 * Reads and sets a valve's node, length and weight by row number, with the length in millimetres
 * and the weight taken as a force in kgf.
 */
#pragma once
// Valves.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace start {

class CArmature : public CKindElement {
public:
    CArmature();
    using CKindElement::CKindElement;
    static const KindTable& Kind();

    START_TEXT_KEY(NodeNum, kNodeNum)
    START_INT_KEY(Length, kLength)
    START_UNIT_SETTER(Length, kLength, kest::CLength, kest::CMilliMetr)
    START_INT_KEY(Weight, kWeight)
    START_WHOLE_UNIT_SETTER(Weight, kWeight, kest::CForce, kest::CKilogramForce)

private:
    // Follows the row order of the table in CArmature::Kind().
    enum Row : std::size_t { kNodeNum, kLength, kWeight };
};

class CArmatureSect : public TElementSect<CArmature> {};

}  // namespace start
