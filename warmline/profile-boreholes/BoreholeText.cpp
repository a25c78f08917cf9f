/*
 * Turns a borehole's layers into one text and back. Writing makes an XML element of each layer,
 * replaces the separators inside it and joins the elements; reading cuts at the separators and
 * inserts what each piece holds. Both directions share one walk over the text, so they agree on
 * which semicolon separates.
 */
#include "warmline/profile-boreholes/BoreholeText.h"

#include <cwctype>
#include <vector>

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "platform/xml/CMarkup.h"

namespace wl::profile {
namespace {

constexpr const wchar_t* kGround = L"ground";
constexpr const wchar_t* kDepth = L"depth";
constexpr wchar_t kSeparator = L';';
constexpr const wchar_t* kSeparatorReference = L"&#59;";

// Calls `separator` at each ";" that does not end a reference such as "&amp;", and `other`
// with every other character.
template <class Separator, class Other>
void WalkSeparators(const CString& text, Separator separator, Other other) {
    // In "&amp;5;" the first semicolon closes the reference and goes to `other`, the second
    // separates. In "a & b;" the space already ends the reference, so the semicolon separates.
    bool inReference = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        if (c == kSeparator && !inReference) {
            separator(i);
            continue;
        }
        if (c == L'&')
            inReference = true;
        else if (c == kSeparator || (c != L'#' && !std::iswalnum(c)))
            inReference = false;
        other(c);
    }
}

CString EscapeSeparators(const CString& element) {
    CString escaped;
    WalkSeparators(
        element, [&](int) { escaped += kSeparatorReference; }, [&](wchar_t c) { escaped += c; });
    return escaped;
}

std::vector<CString> SplitElements(const CString& text) {
    std::vector<CString> pieces;
    int start = 0;
    const auto cut = [&](int end) {
        // Empty pieces are dropped: "a;;b" is cut at 1, 2 and 4 and gives "a" and "b", and an
        // empty text gives no pieces.
        if (end > start) pieces.push_back(text.Mid(start, end - start));
        start = end + 1;
    };
    WalkSeparators(text, cut, [](wchar_t) {});
    cut(text.GetLength());
    return pieces;
}

CString ElementText(const BoreGroundInfo& ground) {
    CMarkup element;
    element.AddElem(kGround, ground.name);
    element.SetAttrib(kDepth, cmnCommonFuncs::double2string(ground.depth, 6, 0.0, true, false));
    return EscapeSeparators(element.GetDoc());
}

BoreGroundInfo ReadElement(const CString& piece) {
    BoreGroundInfo ground;
    CMarkup element(piece);
    if (!element.FindElem(kGround)) return ground;
    ground.name = element.GetData();
    ground.depth =
        cmnCommonFuncs::string2double(cmnCommonFuncs::CorrectDataStr(element.GetAttrib(kDepth)));
    return ground;
}

}  // namespace

CString WriteBoreholeText(const BoreGrounds& grounds) {
    std::vector<CString> elements;
    // The set iterates by depth, so the text lists the layers from the shallowest down.
    for (const BoreGroundInfo& ground : grounds) elements.push_back(ElementText(ground));
    return cmnCommonFuncs::SplitToString(elements, CString(kSeparator));
}

void ReadBoreholeText(const CString& text, BoreGrounds& grounds) {
    // Of two pieces with equal depths the first one read stays, as the set refuses the second.
    for (const CString& piece : SplitElements(text)) grounds.insert(ReadElement(piece));
}

}  // namespace wl::profile
