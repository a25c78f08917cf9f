/*
 * Checks the address splitting with a table of cases, and the session classes by real transfers
 * against local test servers. The transfer tests go through the fixture's Fetch, which makes one
 * GET and returns either the body with code 0 or an empty body with the error code. The fixture's
 * session is shared by the fetches of one test, while each test gets a new one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/InternetSession.h"
#include "platform/testing/NoProxy.h"
#include "platform/testing/TestWebServer.h"

namespace {

using kest::testing::TestWebServer;

struct UrlCase {
    const wchar_t* url;
    bool parsed;
    DWORD service;
    const wchar_t* server;
    const wchar_t* object;
    INTERNET_PORT port;
};

TEST(AfxParseUrlTest, SplitsTheAddressWithItsSchemeAndPort) {
    // The failing rows cover a missing scheme, an empty server and the ports 0, 65536 and 8a. The
    // gopherx row shows that an unknown scheme still parses.
    const UrlCase cases[] = {
        {L"http://example.org/v/versions.xml", true, AFX_INET_SERVICE_HTTP, L"example.org",
         L"/v/versions.xml", 80},
        {L"HTTPS://example.org", true, AFX_INET_SERVICE_HTTPS, L"example.org", L"/", 443},
        {L"https://u:p@127.0.0.1:8443/a?b=1", true, AFX_INET_SERVICE_HTTPS, L"127.0.0.1", L"/a?b=1",
         8443},
        {L"ftp://files.example.org/x", true, AFX_INET_SERVICE_FTP, L"files.example.org", L"/x", 21},
        {L"gopherx://h/x", true, AFX_INET_SERVICE_UNK, L"h", L"/x", 0},
        {L"example.org/versions.xml", false, AFX_INET_SERVICE_UNK, L"", L"", 0},
        {L"http://:80/x", false, AFX_INET_SERVICE_UNK, L"", L"", 0},
        {L"http://h:0/x", false, AFX_INET_SERVICE_UNK, L"", L"", 0},
        {L"http://h:65536/x", false, AFX_INET_SERVICE_UNK, L"", L"", 0},
        {L"http://h:8a/x", false, AFX_INET_SERVICE_UNK, L"", L"", 0},
    };
    for (const UrlCase& c : cases) {
        // The outputs start with values that no expected result uses, so one that the parser fails
        // to write shows up as a mismatch.
        DWORD service = 0;
        CString server = L"x", object = L"x";
        INTERNET_PORT port = 1;
        EXPECT_EQ(AfxParseURL(c.url, service, server, object, port) != FALSE, c.parsed)
            << CString(c.url);
        // On failure only the result is checked, as the parser may have set the service or port
        // before it gave up.
        if (!c.parsed) continue;
        EXPECT_EQ(service, c.service) << CString(c.url);
        EXPECT_EQ(server, c.server);
        EXPECT_EQ(object, c.object);
        EXPECT_EQ(port, c.port);
    }
}

class InternetSessionTest : public ::testing::Test {
protected:
    // The body, or the internet error code.
    std::pair<std::string, DWORD> Fetch(int port, const wchar_t* object, bool secure,
                                        DWORD* status = nullptr) {
        try {
            // The file is declared after the connection and so is destroyed first, the order the
            // header asks for, also when SendRequest throws.
            std::unique_ptr<CHttpConnection> connection(
                session.GetHttpConnection(L"127.0.0.1", static_cast<INTERNET_PORT>(port)));
            std::unique_ptr<CHttpFile> file(connection->OpenRequest(
                CHttpConnection::HTTP_VERB_GET, object, nullptr, 1, nullptr, nullptr,
                INTERNET_FLAG_RELOAD | (secure ? INTERNET_FLAG_SECURE : 0)));
            file->AddRequestHeaders(L"Content-Type: text/xml; charset=utf-8\r\n",
                                    HTTP_ADDREQ_FLAG_ADD_IF_NEW);
            file->SendRequest();
            DWORD code = 0;
            EXPECT_TRUE(file->QueryInfoStatusCode(code));
            if (status != nullptr) *status = code;
            std::string body;
            // Smaller than the test bodies, so that a body takes several Read calls and the read
            // position is exercised.
            char block[7];
            while (const UINT got = file->Read(block, sizeof block)) body.append(block, got);
            return {body, 0};
        } catch (CInternetException* error) {
            const DWORD code = error->m_dwError;
            // The exception was thrown as a pointer, so its code is copied out before it is freed.
            error->Delete();
            return {"", code};
        }
    }

    kest::testing::NoProxy noProxy;
    kest::testing::TempFolder folder;
    CInternetSession session{L"Update_Session", 1,       INTERNET_OPEN_TYPE_PRECONFIG,
                             nullptr,           nullptr, INTERNET_FLAG_DONT_CACHE};
};

// A 404 is an ordinary result with error code 0, and only the status tells it apart. The request
// log also shows that the header added with ADD_IF_NEW was sent, since no header of that name was
// held before.
TEST_F(InternetSessionTest, PlainHttpOnItsPortWithTheStatusAndTheHeader) {
    TestWebServer server;
    server.Put("v.xml", "body of the file");
    DWORD status = 0;
    EXPECT_EQ(Fetch(server.Port(), L"/v.xml", false, &status),
              std::make_pair(std::string("body of the file"), DWORD{0}));
    EXPECT_EQ(status, 200u);
    EXPECT_EQ(Fetch(server.Port(), L"/absent.xml", false, &status).second, 0u);
    EXPECT_EQ(status, 404u);
    EXPECT_EQ(server.Requests(),
              "GET /v.xml text/xml; charset=utf-8\nGET /absent.xml text/xml; charset=utf-8\n");
}

TEST_F(InternetSessionTest, RedirectsAreNotFollowed) {
    TestWebServer server;
    std::filesystem::create_directory(server.Root() / "dir");
    DWORD status = 0;
    // The result is ignored because the status alone decides: had the redirect been followed, the
    // status would be that of the final answer instead of 301.
    Fetch(server.Port(), L"/dir", false, &status);
    EXPECT_EQ(status, 301u);
}

// Perform reads KEST_CA_BUNDLE for each transfer, so one session can be tried with different
// bundles in turn.
TEST_F(InternetSessionTest, TlsIsVerifiedAgainstTheTrustedCertificates) {
    const auto good = kest::testing::MakeTestCertificate(folder.Path(), "good", "IP:127.0.0.1");
    const auto misnamed =
        kest::testing::MakeTestCertificate(folder.Path(), "misnamed", "DNS:example.org");
    TestWebServer trusted(&good);
    trusted.Put("v.xml", "secret");
    TestWebServer wrongName(&misnamed);
    wrongName.Put("v.xml", "secret");

    EXPECT_NE(Fetch(trusted.Port(), L"/v.xml", true).second, 0u);  // no bundle: not trusted
    {
        const kest::testing::ScopedEnv bundle("KEST_CA_BUNDLE", good.certificate.string());
        EXPECT_EQ(Fetch(trusted.Port(), L"/v.xml", true).first, "secret");
        // Only some failure is expected here; the test does not fix which code a TLS server's
        // answer to plain HTTP leads to.
        EXPECT_NE(Fetch(trusted.Port(), L"/v.xml", false).second, 0u);  // plain HTTP to a TLS port
    }
    {
        // The certificate itself is in the bundle here, so what is left to fail is the name: it is
        // made out to example.org, while Fetch connects to 127.0.0.1.
        const kest::testing::ScopedEnv bundle("KEST_CA_BUNDLE", misnamed.certificate.string());
        EXPECT_EQ(Fetch(wrongName.Port(), L"/v.xml", true).second, ERROR_INTERNET_SEC_INVALID_CERT);
    }
}

// Tests both sides of the limit: 1048577 bytes are refused and 1048576 arrive whole.
TEST_F(InternetSessionTest, ABodyOverTheLimitIsRefused) {
    TestWebServer server;
    server.Put("big.xml", std::string((1 << 20) + 1, 'x'));
    server.Put("limit.xml", std::string(1 << 20, 'x'));
    EXPECT_EQ(Fetch(server.Port(), L"/big.xml", false).second, ERROR_INTERNET_RESPONSE_TOO_LARGE);
    EXPECT_EQ(Fetch(server.Port(), L"/limit.xml", false).first.size(), size_t{1} << 20);
}

TEST_F(InternetSessionTest, AnAbortedSessionStopsItsTransfer) {
    TestWebServer server(nullptr, TestWebServer::Behaviour::Silent);
    // The abort comes after 300 ms, far below the 20 s request limit, which would end the transfer
    // with ERROR_INTERNET_TIMEOUT instead.
    std::thread aborter([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        session.Abort();
    });
    EXPECT_EQ(Fetch(server.Port(), L"/v.xml", false).second, ERROR_INTERNET_OPERATION_CANCELLED);
    // Must be reached, as destroying a joinable thread ends the program. EXPECT_EQ lets the test
    // go on after a mismatch, where an ASSERT would return early.
    aborter.join();
}

}  // namespace
