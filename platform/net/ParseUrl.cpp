/*
 * Splits an address by plain text search, from left to right: scheme, authority, then object. The
 * authority is cut down in steps, first the user part and then the port, and what remains is the
 * server. A table gives the service and default port of the known schemes, and an explicit port
 * overrides the default.
 */
#include "platform/net/ParseUrl.h"

#include <cwctype>
#include <string>

namespace {

struct Scheme {
    const wchar_t* name;
    DWORD service;
    INTERNET_PORT port;
};

constexpr Scheme kSchemes[] = {{L"http", AFX_INET_SERVICE_HTTP, INTERNET_DEFAULT_HTTP_PORT},
                               {L"https", AFX_INET_SERVICE_HTTPS, INTERNET_DEFAULT_HTTPS_PORT},
                               {L"ftp", AFX_INET_SERVICE_FTP, 21},
                               {L"gopher", AFX_INET_SERVICE_GOPHER, 70},
                               {L"file", AFX_INET_SERVICE_FILE, INTERNET_INVALID_PORT_NUMBER}};

}  // namespace

// The outputs are reset first, but a later failure can leave the service and port already set, so
// they count only when the result is TRUE.
BOOL AfxParseURL(LPCTSTR url, DWORD& serviceType, CString& server, CString& object,
                 INTERNET_PORT& port) {
    serviceType = AFX_INET_SERVICE_UNK;
    server.Empty();
    object.Empty();
    port = INTERNET_INVALID_PORT_NUMBER;
    const std::wstring text = url != nullptr ? url : L"";
    const size_t schemeEnd = text.find(L"://");
    if (schemeEnd == std::wstring::npos || schemeEnd == 0) return FALSE;
    std::wstring scheme = text.substr(0, schemeEnd);
    for (wchar_t& ch : scheme) ch = static_cast<wchar_t>(std::towlower(ch));
    // An unknown scheme is no failure: the service stays AFX_INET_SERVICE_UNK and the port 0
    // unless the address names one.
    for (const Scheme& known : kSchemes)
        if (scheme == known.name) serviceType = known.service, port = known.port;

    const size_t hostStart = schemeEnd + 3;
    const size_t pathStart = text.find_first_of(L"/?#", hostStart);
    std::wstring authority = text.substr(
        hostStart, pathStart == std::wstring::npos ? std::wstring::npos : pathStart - hostStart);
    if (const size_t at = authority.rfind(L'@'); at != std::wstring::npos)
        authority.erase(0, at + 1);
    const size_t bracketEnd = authority.rfind(L']');
    const size_t colon = authority.rfind(L':');
    // Colons inside an IPv6 address are not port marks: in [::1]:80 the bracket ends at 4 and the
    // last colon is at 5, so 80 is the port; in [::1] there is none.
    if (colon != std::wstring::npos && (bracketEnd == std::wstring::npos || colon > bracketEnd)) {
        const std::wstring digits = authority.substr(colon + 1);
        // Five digits give at most 99999, so the sum below cannot overflow before the range check.
        if (digits.empty() || digits.size() > 5) return FALSE;
        unsigned long number = 0;
        for (const wchar_t ch : digits) {
            if (ch < L'0' || ch > L'9') return FALSE;
            number = number * 10 + static_cast<unsigned long>(ch - L'0');
        }
        if (number == 0 || number > 65535) return FALSE;
        port = static_cast<INTERNET_PORT>(number);
        authority.erase(colon);
    }
    if (authority.empty()) return FALSE;
    server = CString(authority);
    object = pathStart == std::wstring::npos ? CString(L"/") : CString(text.substr(pathStart));
    // An address with a query but no path, such as h?x after the scheme, gets the object /?x.
    if (object[0] != L'/') object = L"/" + object;
    return TRUE;
}
