#pragma once
// The rows of the spring hanger and support, the anchor, the two guide supports, the rigid
// hanger and the hinged anchor.

#include "converters/start/kinds/Anchors.h"
#include "converters/start/kinds/Springs.h"
#include "converters/start/kinds/Supports.h"
#include "converters/startui/elements/ElementFiller.h"

namespace start {

class CEHangerFiller final : public CElementFiller<CEHanger> {
public:
    CEHangerFiller();
};

class CESupportFiller final : public CElementFiller<CESupport> {
public:
    CESupportFiller();
};

class CFixedSupportFiller final : public CElementFiller<CFixedSupport> {
public:
    CFixedSupportFiller();
};

class CGuideSupportFiller final : public CElementFiller<CGuideSupport> {
public:
    CGuideSupportFiller();
};

class CGuideSupport2Filler final : public CElementFiller<CGuideSupport2> {
public:
    CGuideSupport2Filler();
};

class CHangerFiller final : public CElementFiller<CHanger> {
public:
    CHangerFiller();
};

class CJointSupportFiller final : public CElementFiller<CJointSupport> {
public:
    CJointSupportFiller();
};

}  // namespace start
