/*
 * Turns attributes of the instruction's current element into what a prompt needs: control flags by
 * name, keywords, and numbers computed from expressions over the run's values. Both number readers
 * go through one evaluation step that yields empty text on failure, which the C conversions read
 * as 0.
 */
#include "bom/construction/input/InputAttributes.h"

#include <array>
#include <cwchar>
#include <utility>

#include "bom/construction/Expression.h"
#include "common/text/NumberText.h"

namespace {

const std::array<std::pair<const wchar_t*, int>, 11> kInitFlags{{
    {L"RSG_NONULL", 0x001},
    {L"RSG_NOZERO", 0x002},
    {L"RSG_NONEG", 0x004},
    {L"RSG_NOLIM", 0x008},
    {L"RSG_DASH", 0x020},
    {L"RSG_2D", 0x040},
    {L"RSG_OTHER", 0x080},
    {L"RSG_DDISTFIRST", 0x100},
    {L"RSG_TRACKUCS", 0x200},
    {L"RSG_NOORTHOZ", 0x400},
    {L"RSG_NOOSNAP", 0x800},
}};

// An unknown name gives 0, which adds no bit when the caller joins the flags.
int FlagOf(const CString& name) {
    for (const auto& [known, value] : kInitFlags) {
        if (name == known) return value;
    }
    return 0;
}

// The evaluated and corrected text; empty when it does not evaluate.
CString Evaluated(CMarkup& markup, const wchar_t* attribute, const ParamMap& values) {
    CString text = markup.GetAttrib(attribute);
    if (!ParseExpression(values, text)) return CString();
    return cmnCommonFuncs::CorrectDataStr(text);
}

}  // namespace

void ReadInitCode(CMarkup& markup, int& flags, CString& keywords) {
    flags = 0;
    keywords.Empty();
    if (!markup.FindElem(L"init-code")) return;
    const CString names = markup.GetAttrib(L"c");
    int position = 0;
    // Tokenize sets the position below 0 once no name is left, which ends the loop. With
    // "RSG_NONULL | RSG_NONEG" the names are trimmed and give 0x001 | 0x004 = 0x005.
    for (CString name = names.Tokenize(L"|", position); position >= 0;
         name = names.Tokenize(L"|", position)) {
        flags |= FlagOf(name.Trim(L' '));
    }
    if (markup.FindElem(L"key-words")) keywords = markup.GetAttrib(L"k");
}

double ReadRealAttr(CMarkup& markup, const wchar_t* attribute, const ParamMap& values) {
    return std::wcstod(Evaluated(markup, attribute, values).GetString(), nullptr);
}

int ReadIntAttr(CMarkup& markup, const wchar_t* attribute, const ParamMap& values) {
    return static_cast<int>(
        std::wcstol(Evaluated(markup, attribute, values).GetString(), nullptr, 10));
}
