#pragma once
// MFC's internet session, HTTP connection and HTTP file over libcurl. A request is
// made by the scheme and port it is given (https only with INTERNET_FLAG_SECURE), with
// the peer's certificate and name verified against the system's certificates and those
// of $KEST_CA_BUNDLE; http and https only, no redirects followed, at most 10 s to
// connect and 20 s for the whole request, a body of at most 1 MiB. The proxy is the
// system's (the usual proxy variables). Failures are thrown as CInternetException.

#include <atomic>
#include <memory>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Exception.h"
#include "platform/net/ParseUrl.h"

inline constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
inline constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
inline constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
inline constexpr DWORD INTERNET_FLAG_DONT_CACHE = 0x04000000;
inline constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;
inline constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;
inline constexpr DWORD INTERNET_OPTION_CONNECT_RETRIES = 3;
inline constexpr DWORD HTTP_ADDREQ_FLAG_ADD_IF_NEW = 0x10000000;
inline constexpr DWORD HTTP_ADDREQ_FLAG_ADD = 0x20000000;
inline constexpr DWORD HTTP_STATUS_OK = 200;

inline constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
inline constexpr DWORD ERROR_INTERNET_INTERNAL_ERROR = 12004;
inline constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
inline constexpr DWORD ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
inline constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
inline constexpr DWORD ERROR_INTERNET_OPERATION_CANCELLED = 12017;
inline constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
inline constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
inline constexpr DWORD ERROR_INTERNET_SEC_CERT_CN_INVALID = 12038;
inline constexpr DWORD ERROR_INTERNET_SEC_INVALID_CERT = 12169;
inline constexpr DWORD ERROR_INTERNET_SEC_CERT_ERRORS = 12055;
inline constexpr DWORD ERROR_HTTP_INVALID_SERVER_RESPONSE = 12152;
// The body passed the size limit.
inline constexpr DWORD ERROR_INTERNET_RESPONSE_TOO_LARGE = 12250;

class CInternetException : public CException {
    DECLARE_DYNAMIC(CInternetException)

public:
    explicit CInternetException(DWORD error, DWORD_PTR context = 0)
        : m_dwError(error), m_dwContext(context) {}
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength,
                         UINT* helpContext = nullptr) const override;

    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};

namespace platform::net {
struct Request;
}

class CHttpFile;
class CHttpConnection;

class CInternetSession {
public:
    CInternetSession(LPCTSTR agent = nullptr, DWORD_PTR context = 1,
                     DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG, LPCTSTR proxyName = nullptr,
                     LPCTSTR proxyBypass = nullptr, DWORD flags = 0);
    virtual ~CInternetSession();
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    // The caller deletes the connection (before the session).
    CHttpConnection* GetHttpConnection(LPCTSTR server,
                                       INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT,
                                       LPCTSTR userName = nullptr, LPCTSTR password = nullptr);
    CHttpConnection* GetHttpConnection(LPCTSTR server, DWORD flags, INTERNET_PORT port,
                                       LPCTSTR userName = nullptr, LPCTSTR password = nullptr);
    virtual void Close();

    // Set from any thread: every transfer of the session stops soon after, with
    // ERROR_INTERNET_OPERATION_CANCELLED.
    void Abort() { m_aborted.store(true, std::memory_order_release); }
    bool IsAborted() const { return m_aborted.load(std::memory_order_acquire); }

    const std::string& Agent() const { return m_agent; }
    DWORD_PTR Context() const { return m_context; }

private:
    std::string m_agent;
    DWORD_PTR m_context;
    std::atomic<bool> m_aborted{false};
};

class CHttpConnection {
public:
    enum { HTTP_VERB_POST = 0, HTTP_VERB_GET = 1, HTTP_VERB_HEAD = 2 };

    CHttpConnection(CInternetSession* session, LPCTSTR server, INTERNET_PORT port, DWORD flags);
    virtual ~CHttpConnection();
    CHttpConnection(const CHttpConnection&) = delete;
    CHttpConnection& operator=(const CHttpConnection&) = delete;

    BOOL SetOption(DWORD option, DWORD value);
    // The caller deletes the file (before the connection).
    CHttpFile* OpenRequest(int verb, LPCTSTR object, LPCTSTR referer = nullptr,
                           DWORD_PTR context = 1, LPCTSTR* acceptTypes = nullptr,
                           LPCTSTR version = nullptr, DWORD flags = 0);
    virtual void Close() {}

private:
    CInternetSession* m_session;
    CString m_server;
    INTERNET_PORT m_port;
    DWORD m_flags;
    DWORD m_retries = 0;
};

class CHttpFile {
public:
    CHttpFile(CInternetSession* session, std::string url, int verb, DWORD retries);
    virtual ~CHttpFile();
    CHttpFile(const CHttpFile&) = delete;
    CHttpFile& operator=(const CHttpFile&) = delete;

    // "Name: value" lines, each ended by CR LF or not.
    BOOL AddRequestHeaders(LPCTSTR headers, DWORD modifiers = HTTP_ADDREQ_FLAG_ADD,
                           int length = -1);
    // Makes the whole exchange; the body is then read with Read.
    BOOL SendRequest(LPCTSTR headers = nullptr, DWORD headersLength = 0, void* optional = nullptr,
                     DWORD optionalLength = 0);
    BOOL QueryInfoStatusCode(DWORD& status) const;
    // Up to `count` bytes of the body; 0 at its end.
    UINT Read(void* buffer, UINT count);
    virtual void Close() {}

    const std::string& Url() const { return m_url; }

private:
    std::unique_ptr<platform::net::Request> m_request;
    std::string m_url;
};
