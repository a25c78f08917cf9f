#pragma once
// Guide supports, rigid hangers, hinged anchors, markers and miter joints.

#include "common/units/Units.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/kinds/CommonKeys.h"

namespace start {

// Rows: node, friction, sideways gap, limits.
class CGuideSupport : public TLimitedSupport<3> {
public:
    CGuideSupport();
    using TLimitedSupport::TLimitedSupport;
    static const KindTable& Kind();

    START_REAL_KEY(Kfric, 1)
    START_REAL_KEY(GapHorz, 2)
    START_UNIT_SETTER(GapHorz, 2, kest::CLength, kest::CMetr)
};

// Rows: node, friction, sideways gap, vertical gap, limits.
class CGuideSupport2 : public TLimitedSupport<4> {
public:
    CGuideSupport2();
    using TLimitedSupport::TLimitedSupport;
    static const KindTable& Kind();

    START_REAL_KEY(Kfric, 1)
    START_REAL_KEY(GapHorz, 2)
    START_UNIT_SETTER(GapHorz, 2, kest::CLength, kest::CMetr)
    START_REAL_KEY(GapVert, 3)
    START_UNIT_SETTER(GapVert, 3, kest::CLength, kest::CMetr)
};

// Rows: node, rod length, limits.
class CHanger : public TLimitedSupport<2> {
public:
    CHanger();
    using TLimitedSupport::TLimitedSupport;
    static const KindTable& Kind();

    START_REAL_KEY(Lrod, 1)
    START_UNIT_SETTER(Lrod, 1, kest::CLength, kest::CMetr)
};

// Rows: node, equipment, limits.
class CJointSupport : public TLimitedSupport<2> {
public:
    CJointSupport();
    using TLimitedSupport::TLimitedSupport;
    static const KindTable& Kind();

    START_INT_KEY(Equipment, 1)
};

// A node and nothing else: markers and miter joints.
class CNodeOnly : public CKindElement {
public:
    START_TEXT_KEY(Snode, 0)

protected:
    using CKindElement::CKindElement;
};

class CMarker : public CNodeOnly {
public:
    CMarker();
    using CNodeOnly::CNodeOnly;
    static const KindTable& Kind();
};

class CMiterJoint : public CNodeOnly {
public:
    CMiterJoint();
    using CNodeOnly::CNodeOnly;
    static const KindTable& Kind();
};

class CGuideSupportSect : public TElementSect<CGuideSupport> {};
class CGuideSupport2Sect : public TElementSect<CGuideSupport2> {};
class CHangerSect : public TElementSect<CHanger> {};
class CJointSupportSect : public TElementSect<CJointSupport> {};
class CMarkerSect : public TElementSect<CMarker> {};
class CMiterJointSect : public TElementSect<CMiterJoint> {};

}  // namespace start
