#pragma once
// MFC's splitting of an internet address into its service, server, object and port.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

using INTERNET_PORT = WORD;

inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;
inline constexpr INTERNET_PORT INTERNET_INVALID_PORT_NUMBER = 0;

inline constexpr DWORD AFX_INET_SERVICE_UNK = 0x1000;
inline constexpr DWORD AFX_INET_SERVICE_FILE = AFX_INET_SERVICE_UNK + 1;
inline constexpr DWORD AFX_INET_SERVICE_FTP = 1;
inline constexpr DWORD AFX_INET_SERVICE_GOPHER = 2;
inline constexpr DWORD AFX_INET_SERVICE_HTTP = 3;
inline constexpr DWORD AFX_INET_SERVICE_HTTPS = AFX_INET_SERVICE_UNK + 7;

// "scheme://[user[:password]@]server[:port][/object]". False for a text without "://",
// without a server, or with a port that is not a number from 1 to 65535. The object
// is "/" when the address has none; the port is the scheme's default when none is given.
BOOL AfxParseURL(LPCTSTR url, DWORD& serviceType, CString& server, CString& object,
                 INTERNET_PORT& port);
