/*
 * Builds the document in one pass over the text, so the ampersand of an inserted entity is never
 * escaped again.
 */
#include "project/ui/common/HtmlText.h"

namespace kest::project {

CString HtmlDocument(const CString& text) {
    CString body;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        switch (c) {
            case L'&':
                body += L"&amp;";
                break;
            case L'<':
                body += L"&lt;";
                break;
            case L'>':
                body += L"&gt;";
                break;
            case L'"':
                body += L"&quot;";
                break;
            default:
                // Line breaks are copied unchanged too, and HTML shows them as ordinary spaces.
                body += c;
                break;
        }
    }
    return L"<html><body>" + body + L"</body></html>";
}

}  // namespace kest::project
