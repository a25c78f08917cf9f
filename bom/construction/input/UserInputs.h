#pragma once
// The questions an instruction may ask while a device is drawn: a distance, an integer, a
// real and a text, each stored as text under the question's name. One instance of each
// is registered under its type for as long as the module is loaded.

#include "bom/construction/interpreter/ConstructSteps.h"

class CUserInputDistance : public CConstructInput {
public:
    // A keyword answer lets the user pick the distance in the drawing, which is stored in
    // the device's own units (divided by the transform's scale).
    bool Input(CMarkup& markup, ParamMap& values, const CString& name, CInstructionContext& context,
               const AcGeMatrix3d& transform) override;
};

class CUserInputInt : public CConstructInput {
public:
    bool Input(CMarkup& markup, ParamMap& values, const CString& name, CInstructionContext& context,
               const AcGeMatrix3d& transform) override;
};

class CUserInputDbl : public CConstructInput {
public:
    bool Input(CMarkup& markup, ParamMap& values, const CString& name, CInstructionContext& context,
               const AcGeMatrix3d& transform) override;
};

class CUserInputStr : public CConstructInput {
public:
    // At most this many characters of the default are offered.
    static constexpr int kAnswerLength = 133;

    bool Input(CMarkup& markup, ParamMap& values, const CString& name, CInstructionContext& context,
               const AcGeMatrix3d& transform) override;
};
