/*
 * Asks the user for one value and stores the answer as text under the question's name. Parameters
 * are read forward through the element, so init-code and key-words come first, then the default,
 * then the prompt. The integer and real questions share one routine, while the distance adds a
 * pick in the drawing and the text reads an extra parameter before its default. A question that
 * returns false has not touched the stored value.
 */
#include "bom/construction/input/UserInputs.h"

#include <cmath>
#include <cwchar>

#include "bom/construction/input/InputAttributes.h"
#include "platform/ed/DistanceInput.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace {

// Below this size the scale counts as none, because dividing by it would blow the picked distance
// up.
constexpr double kScaleTolerance = 1e-6;
constexpr int kDistanceFirst = 0x100;

CUserInputDistance g_distance;
CUserInputInt g_integer;
CUserInputDbl g_real;
CUserInputStr g_text;
// Declared after the steps it points to: statics of one file are built in order and destroyed in
// reverse, so each entry leaves the registry before its step goes away.
const CStepRegistration<CConstructInput> g_registrations[] = {
    {ConstructInputs(), L"GetDistance", g_distance},
    {ConstructInputs(), L"GetInt", g_integer},
    {ConstructInputs(), L"GetDbl", g_real},
    {ConstructInputs(), L"GetStr", g_text},
};

// The required child, or a missing-tag error naming it.
bool FindRequired(CMarkup& markup, const wchar_t* tag, CInstructionContext& context) {
    return markup.FindElem(tag) || context.SetTagError(tag, construct_error::kTagNotFound);
}

// A cancelled question stops the run with a code of its own, so it never reads as success.
bool Cancelled(CInstructionContext& context) {
    return context.SetError(construct_error::kCancelled, 0);
}

CString RealText(double value) {
    CString text;
    text.Format(L"%f", value);
    return text;
}

// The flags and keywords, the default through `readDefault`, then the prompt made with the
// format from the raw "p" and the default.
template <class Value, class ReadDefault>
bool ReadQuestion(CMarkup& markup, const ParamMap& values, CInstructionContext& context,
                  const wchar_t* format, ReadDefault readDefault, int& flags, CString& keywords,
                  Value& value, CString& prompt) {
    ReadInitCode(markup, flags, keywords);
    if (!FindRequired(markup, L"def-value", context)) return false;
    value = readDefault(markup, values);
    if (!FindRequired(markup, L"prompt", context)) return false;
    // The value goes through a variable argument list, so the format must fit its type: %d for
    // int, %.2f for double. A prompt "Length" with 12.5 gives "Length <12.50>:" on a new line.
    prompt.Format(format, markup.GetAttrib(L"p").GetString(), value);
    return true;
}

double DefaultReal(CMarkup& markup, const ParamMap& values) {
    return ReadRealAttr(markup, L"v", values);
}

int DefaultInt(CMarkup& markup, const ParamMap& values) {
    return ReadIntAttr(markup, L"v", values);
}

// Asks for a number that starts at the default; only a cancel fails, any other answer,
// Enter or a keyword included, stores the value.
template <class Value, class ReadDefault, class Ask>
bool AskNumber(CMarkup& markup, ParamMap& values, const CString& name, CInstructionContext& context,
               const wchar_t* promptFormat, const wchar_t* storeFormat, ReadDefault readDefault,
               Ask ask) {
    int flags = 0;
    CString keywords;
    Value value{};
    CString prompt;
    if (!ReadQuestion(markup, values, context, promptFormat, readDefault, flags, keywords, value,
                      prompt)) {
        return false;
    }
    // The control holds for the next input call only, so nothing else may ask in between.
    acedInitGet(flags, keywords.IsEmpty() ? nullptr : keywords.GetString());
    if (ask(prompt, &value) == RTCAN) return Cancelled(context);
    CString text;
    text.Format(storeFormat, value);
    values[name] = text;
    return true;
}

}  // namespace

bool CUserInputDistance::Input(CMarkup& markup, ParamMap& values, const CString& name,
                               CInstructionContext& context, const AcGeMatrix3d& transform) {
    int flags = 0;
    CString keywords;
    double value = 0;
    CString prompt;
    if (!ReadQuestion(markup, values, context, L"\n%s <%.2f>:", DefaultReal, flags, keywords, value,
                      prompt)) {
        return false;
    }
    bool hasBase = false;
    ads_point base = {0, 0, 0};
    if (markup.FindElem(L"point")) {
        hasBase = true;
        base[0] = ReadRealAttr(markup, L"x", values);
        base[1] = ReadRealAttr(markup, L"y", values);
        base[2] = ReadRealAttr(markup, L"z", values);
    }
    acedInitGet(flags, keywords.IsEmpty() ? nullptr : keywords.GetString());
    const int status = acedGetReal(prompt, &value);
    // A keyword means the user wants to pick the distance. The default is turned into drawing
    // units for the pick and the result back into device units: with scale 2, a default of 100
    // goes in as 200, and a picked 300 is stored as 150.
    if (status == RTKWORD) {
        const double scale = transform.scale();
        const bool scaled = std::fabs(scale) > kScaleTolerance;
        if (scaled) value *= scale;
        // The first control was used up by acedGetReal, so the pick needs its own.
        acedInitGet(kDistanceFirst, nullptr);
        // With a base the distance runs from that point to one pick; with null the user gives both
        // points.
        acedGetDist(hasBase ? base : nullptr, L"Укажите точки", &value);
        if (scaled) value /= scale;
    } else if (status == RTCAN || status == RTERROR) {
        return Cancelled(context);
    }
    values[name] = RealText(value);
    return true;
}

bool CUserInputInt::Input(CMarkup& markup, ParamMap& values, const CString& name,
                          CInstructionContext& context, const AcGeMatrix3d&) {
    return AskNumber<int>(markup, values, name, context, L"\n%s <%d>:", L"%d", DefaultInt,
                          acedGetInt);
}

bool CUserInputDbl::Input(CMarkup& markup, ParamMap& values, const CString& name,
                          CInstructionContext& context, const AcGeMatrix3d&) {
    return AskNumber<double>(markup, values, name, context, L"\n%s <%.2f>:", L"%f", DefaultReal,
                             acedGetReal);
}

bool CUserInputStr::Input(CMarkup& markup, ParamMap& values, const CString& name,
                          CInstructionContext& context, const AcGeMatrix3d&) {
    int flags = 0;
    CString keywords;
    ReadInitCode(markup, flags, keywords);
    if (!FindRequired(markup, L"cronly", context)) return false;
    // Becomes the first argument of acedGetString: zero lets a space end the answer, any other
    // value lets the answer contain spaces.
    const int spaces = ReadIntAttr(markup, L"c", values);
    if (!FindRequired(markup, L"def-value", context)) return false;
    // Unlike the numbers, this default is taken as written and not evaluated.
    const CString offered = markup.GetAttrib(L"v").Left(kAnswerLength);
    ACHAR answer[kAnswerLength + 1] = {};
    // wcsncpy adds no terminator when the text fills all 133 characters; the extra zeroed element
    // supplies it.
    std::wcsncpy(answer, offered.GetString(), kAnswerLength);
    if (!FindRequired(markup, L"prompt", context)) return false;
    CString prompt;
    prompt.Format(L"\n%s <%s>", markup.GetAttrib(L"p").GetString(), offered.GetString());
    acedInitGet(flags, keywords.IsEmpty() ? nullptr : keywords.GetString());
    if (acedGetString(spaces, prompt, answer) == RTCAN) return Cancelled(context);
    values[name] = answer;
    return true;
}
