/*
 * Turns the MFC-style calls into a blocking libcurl exchange for each SendRequest. OpenRequest
 * builds the URL from what the connection remembers and gives the new CHttpFile a Request, which
 * holds headers, body and status. Request::Perform gathers the whole body in memory, and Read then
 * hands it out in pieces. The session pointer is kept but not owned, and the transfer reads the
 * agent and the abort flag through it, so the session must outlive its files.
 */
#include "platform/net/InternetSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/base/system/SystemErrorTexts.h"

namespace {

constexpr long kConnectSeconds = 10;
constexpr long kRequestSeconds = 20;
constexpr size_t kBodyLimit = 1 << 20;
// Where Debian keeps the system's certificates by their hashes.
constexpr char kSystemCertificates[] = "/etc/ssl/certs";

// call_once lets several threads start their first transfers together while curl_global_init runs
// a single time.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// tooLarge matters only for CURLE_WRITE_ERROR, which curl reports when Write takes fewer bytes
// than offered. Codes without a case, such as CURLE_FAILED_INIT from Perform, become the internal
// error.
DWORD InternetError(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return ERROR_INTERNET_TIMEOUT;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return ERROR_INTERNET_NAME_NOT_RESOLVED;
        case CURLE_COULDNT_CONNECT:
            return ERROR_INTERNET_CANNOT_CONNECT;
        case CURLE_ABORTED_BY_CALLBACK:
            return ERROR_INTERNET_OPERATION_CANCELLED;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return ERROR_INTERNET_SEC_INVALID_CERT;
        case CURLE_SSL_CONNECT_ERROR:
            return ERROR_INTERNET_SEC_CERT_ERRORS;
        case CURLE_WRITE_ERROR:
            return tooLarge ? ERROR_INTERNET_RESPONSE_TOO_LARGE : ERROR_INTERNET_INTERNAL_ERROR;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
        case CURLE_URL_MALFORMAT:
            return ERROR_INTERNET_INVALID_URL;
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            return ERROR_INTERNET_CONNECTION_ABORTED;
        case CURLE_WEIRD_SERVER_REPLY:
            return ERROR_HTTP_INVALID_SERVER_RESPONSE;
        default:
            return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

// Thrown as a pointer in the MFC way: a handler catches CInternetException* and frees it with
// Delete().
[[noreturn]] void Throw(DWORD error, DWORD_PTR context) {
    throw new CInternetException(error, context);
}

}  // namespace

namespace platform::net {

struct Request {
    CInternetSession* session = nullptr;
    int verb = CHttpConnection::HTTP_VERB_GET;
    DWORD retries = 0;
    std::vector<std::string> headers;
    std::string body;
    size_t readPosition = 0;
    long status = 0;
    bool sent = false;
    bool tooLarge = false;

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* request = static_cast<Request*>(self);
        const size_t bytes = size * count;
        // Checked before the append, so a body of exactly 1048576 bytes passes and one more byte
        // is refused. Returning 0 for a non-empty block makes curl stop the transfer.
        if (request->body.size() + bytes > kBodyLimit) {
            request->tooLarge = true;
            return 0;
        }
        request->body.append(data, bytes);
        return bytes;
    }
    // A nonzero result makes curl end with CURLE_ABORTED_BY_CALLBACK; this is how Abort() on
    // another thread reaches a running transfer. curl calls it only while NOPROGRESS is 0.
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Request*>(self)->session->IsAborted() ? 1 : 0;
    }

    CURLcode Perform(const std::string& url) {
        InitCurlOnce();
        CURL* curl = curl_easy_init();
        if (curl == nullptr) return CURLE_FAILED_INIT;
        curl_slist* list = nullptr;
        for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
        body.clear();
        tooLarge = false;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its timeouts, which would not suit a process with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestSeconds);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // Read anew for each transfer. CAINFO replaces curl's default bundle, so CAPATH is set
        // beside it to keep the system's certificates accepted too.
        if (const char* bundle = std::getenv("KEST_CA_BUNDLE"); bundle != nullptr && *bundle != 0) {
            curl_easy_setopt(curl, CURLOPT_CAINFO, bundle);
            curl_easy_setopt(curl, CURLOPT_CAPATH, kSystemCertificates);
        }
        if (!session->Agent().empty())
            curl_easy_setopt(curl, CURLOPT_USERAGENT, session->Agent().c_str());
        // curl keeps only the pointer, so the list may be freed only after the last attempt.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
        if (verb == CHttpConnection::HTTP_VERB_HEAD) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        if (verb == CHttpConnection::HTTP_VERB_POST)
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Request::Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Request::Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        CURLcode code = CURLE_OK;
        // Only a failed connect is retried, without a pause: retries = 2 allows 3 attempts. No
        // body has arrived by then, so none needs clearing between attempts. A timeout has its own
        // code and is not retried.
        for (DWORD attempt = 0;; ++attempt) {
            code = curl_easy_perform(curl);
            if (code != CURLE_COULDNT_CONNECT || attempt >= retries || session->IsAborted()) break;
        }
        if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(list);
        curl_easy_cleanup(curl);
        return code;
    }
};

}  // namespace platform::net

IMPLEMENT_DYNAMIC(CInternetException, CException)

BOOL CInternetException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT*) const {
    // CopyMessage stands first in the && below so that it runs even for a code without a text; the
    // result is then FALSE.
    const wchar_t* text = platform::FindSystemErrorText(m_dwError);
    return CopyMessage(text != nullptr ? text : L"", buffer, maxLength) && text != nullptr;
}

// The unnamed access type, proxy and flag arguments have no effect. With a null agent Perform sets
// no user agent.
CInternetSession::CInternetSession(LPCTSTR agent, DWORD_PTR context, DWORD, LPCTSTR, LPCTSTR, DWORD)
    : m_agent(agent != nullptr ? platform::WideToUtf8(agent) : std::string()), m_context(context) {}

CInternetSession::~CInternetSession() = default;

void CInternetSession::Close() {}

CHttpConnection* CInternetSession::GetHttpConnection(LPCTSTR server, INTERNET_PORT port, LPCTSTR,
                                                     LPCTSTR) {
    return new CHttpConnection(this, server, port, 0);
}

CHttpConnection* CInternetSession::GetHttpConnection(LPCTSTR server, DWORD flags,
                                                     INTERNET_PORT port, LPCTSTR, LPCTSTR) {
    return new CHttpConnection(this, server, port, flags);
}

CHttpConnection::CHttpConnection(CInternetSession* session, LPCTSTR server, INTERNET_PORT port,
                                 DWORD flags)
    : m_session(session), m_server(server), m_port(port), m_flags(flags) {}

CHttpConnection::~CHttpConnection() = default;

// OpenRequest copies the retry count, so a change here does not reach files already opened. Other
// options are refused with FALSE.
BOOL CHttpConnection::SetOption(DWORD option, DWORD value) {
    if (option != INTERNET_OPTION_CONNECT_RETRIES) return FALSE;
    m_retries = value;
    return TRUE;
}

CHttpFile* CHttpConnection::OpenRequest(int verb, LPCTSTR object, LPCTSTR, DWORD_PTR, LPCTSTR*,
                                        LPCTSTR, DWORD flags) {
    // The flag may come from the connection or from this request. The port does not decide: 443
    // without the flag still gives plain http.
    const bool secure = ((flags | m_flags) & INTERNET_FLAG_SECURE) != 0;
    // Never empty, so path[0] exists below. An object v.xml gets a slash put before it, while
    // /v.xml stays as it is.
    const std::wstring path = object != nullptr && *object != 0 ? object : L"/";
    const std::string url = std::string(secure ? "https://" : "http://") +
                            platform::WideToUtf8(m_server.str()) + ":" + std::to_string(m_port) +
                            (path[0] == L'/' ? "" : "/") + platform::WideToUtf8(path);
    return new CHttpFile(m_session, url, verb, m_retries);
}

CHttpFile::CHttpFile(CInternetSession* session, std::string url, int verb, DWORD retries)
    : m_request(std::make_unique<platform::net::Request>()), m_url(std::move(url)) {
    m_request->session = session;
    m_request->verb = verb;
    m_request->retries = retries;
}

// Defined here because unique_ptr needs the complete Request to delete it, and the header only
// declares that struct.
CHttpFile::~CHttpFile() = default;

BOOL CHttpFile::AddRequestHeaders(LPCTSTR headers, DWORD modifiers, int length) {
    if (headers == nullptr) return FALSE;
    std::wstring text = length < 0 ? std::wstring(headers) : std::wstring(headers, length);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        const std::string line = platform::WideToUtf8(text.substr(start, end - start));
        // Steps over one character, so CR LF leaves an empty piece between the two, which is
        // skipped below. Lines without a colon are dropped as well, and the result is still TRUE.
        start = end + 1;
        const size_t colon = line.find(':');
        if (line.empty() || colon == std::string::npos) continue;
        // The colon is part of the compared name, so "Accept:" does not match a held
        // "Accept-Language: en".
        const std::string name = line.substr(0, colon + 1);
        const auto same = std::find_if(
            m_request->headers.begin(), m_request->headers.end(), [&name](const std::string& held) {
                return strncasecmp(held.c_str(), name.c_str(), name.size()) == 0;
            });
        if (same != m_request->headers.end() && (modifiers & HTTP_ADDREQ_FLAG_ADD_IF_NEW) != 0)
            continue;
        m_request->headers.push_back(line);
    }
    return TRUE;
}

// Blocks until the exchange ends. A headersLength of 0 means the text runs to its terminator.
// Failed transfers throw, but an HTTP status such as 404 does not: the caller has to ask
// QueryInfoStatusCode.
BOOL CHttpFile::SendRequest(LPCTSTR headers, DWORD headersLength, void*, DWORD) {
    if (headers != nullptr)
        AddRequestHeaders(headers, HTTP_ADDREQ_FLAG_ADD,
                          headersLength == 0 ? -1 : static_cast<int>(headersLength));
    const CURLcode code = m_request->Perform(m_url);
    if (code != CURLE_OK)
        Throw(InternetError(code, m_request->tooLarge), m_request->session->Context());
    m_request->sent = true;
    m_request->readPosition = 0;
    return TRUE;
}

// Before a successful SendRequest this returns FALSE and leaves status untouched.
BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const {
    if (!m_request->sent) return FALSE;
    status = static_cast<DWORD>(m_request->status);
    return TRUE;
}

UINT CHttpFile::Read(void* buffer, UINT count) {
    const std::string& body = m_request->body;
    // The inner min keeps the unsigned subtraction from wrapping if the position lies past the
    // body's end. With 16 bytes held and a count of 7, successive calls return 7, 7, 2 and 0.
    const size_t left = body.size() - std::min(body.size(), m_request->readPosition);
    const size_t bytes = std::min<size_t>(left, count);
    std::memcpy(buffer, body.data() + m_request->readPosition, bytes);
    m_request->readPosition += bytes;
    return static_cast<UINT>(bytes);
}
