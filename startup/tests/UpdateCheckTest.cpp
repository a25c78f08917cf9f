/*
 * Drives the update check against a local web server and looks at the fields it fills in
 * CUpdateInfo. Most tests call UpdateThreadProc directly through Run, so the result is ready on
 * return; one runs it in a thread to stop it midway. The last test feeds the UTF-16 decoder by
 * itself, in blocks that split characters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/NoProxy.h"
#include "platform/testing/TestWebServer.h"
#include "platform/xml/CMarkup.h"
#include "startup/update/UpdateCheck.h"

namespace {

using kest::testing::TestWebServer;

// Puts the mark FF FE first, then each unit with its low byte in front: U+0418 becomes 18 04.
std::string Utf16Le(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : platform::WideToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The other program stands first and has the higher number, so a check that took the first or the
// newest entry would give 9.9.9.9.
const wchar_t kVersions[] =
    L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<versions>"
    L"<program name=\"Other\"><version_num>9.9.9.9</version_num></program>"
    L"<program name=\"Tessary2015\"><version_num>4.2.17.3022</version_num>"
    L"<version_date>19.12.2026</version_date><description>Исправлены ошибки</description>"
    L"<url_path>https://example.org/get</url_path></program>"
    L"</versions>";

class UpdateCheckTest : public ::testing::Test {
protected:
    // Clears none of the result fields, so a second call in one test starts with whatever the
    // first one left.
    void Run(const std::string& address) {
        info.programName = L"Tessary2015";
        info.address = platform::Utf8ToWide(address).c_str();
        UpdateThreadProc(&info);
        EXPECT_FALSE(info.IsRunning());
    }
    void ExpectEmpty() const {
        EXPECT_TRUE(info.version.IsEmpty());
        EXPECT_TRUE(info.date.IsEmpty());
        EXPECT_TRUE(info.description.IsEmpty());
        EXPECT_TRUE(info.downloadAddress.IsEmpty());
    }
    // The object must begin with a slash, since it follows the port directly.
    static std::string Local(const char* scheme, int port, const char* object) {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + object;
    }

    kest::testing::NoProxy noProxy;
    kest::testing::TempFolder folder;
    CUpdateInfo info;
};

TEST_F(UpdateCheckTest, PlainHttpOnAnExplicitPortFindsTheProgramsEntry) {
    TestWebServer server;
    server.Put("versions.xml", Utf16Le(kVersions));
    Run(Local("http", server.Port(), "/versions.xml"));
    EXPECT_EQ(info.version, L"4.2.17.3022");
    EXPECT_EQ(info.date, L"19.12.2026");
    EXPECT_EQ(info.description, L"Исправлены ошибки");
    EXPECT_EQ(info.downloadAddress, L"https://example.org/get");
    // The whole log is compared, so a second request would fail the test too.
    EXPECT_EQ(server.Requests(), "GET /versions.xml text/xml; charset=utf-8\n");
}

TEST_F(UpdateCheckTest, HttpsIsFetchedByTlsWithTheTrustedCertificate) {
    const auto good = kest::testing::MakeTestCertificate(folder.Path(), "good", "IP:127.0.0.1");
    TestWebServer server(&good);
    server.Put("versions.xml", Utf16Le(kVersions));
    {
        const kest::testing::ScopedEnv bundle("KEST_CA_BUNDLE", good.certificate.string());
        Run(Local("https", server.Port(), "/versions.xml"));
        EXPECT_EQ(info.version, L"4.2.17.3022");
    }
    // Otherwise the 4.2.17.3022 of the first fetch could still stand here. Only this field is
    // emptied, so only this one is checked below.
    info.version.Empty();
    Run(Local("https", server.Port(), "/versions.xml"));  // not trusted without the bundle
    EXPECT_TRUE(info.version.IsEmpty());
}

TEST_F(UpdateCheckTest, AMisnamedCertificateIsRefused) {
    const auto misnamed =
        kest::testing::MakeTestCertificate(folder.Path(), "misnamed", "DNS:example.org");
    TestWebServer server(&misnamed);
    server.Put("versions.xml", Utf16Le(kVersions));
    // The certificate is in the bundle, so what remains to refuse it is its name: example.org
    // instead of 127.0.0.1.
    const kest::testing::ScopedEnv bundle("KEST_CA_BUNDLE", misnamed.certificate.string());
    Run(Local("https", server.Port(), "/versions.xml"));
    ExpectEmpty();
}

TEST_F(UpdateCheckTest, UnusableAnswersLeaveTheFieldsEmpty) {
    TestWebServer server;
    server.Put("utf8.xml", platform::WideToUtf8(kVersions));
    std::string big = Utf16Le(kVersions);
    // Pads the valid document to 1,048,578 bytes, two more than 1 MiB. The total stays even, so no
    // half unit is left over.
    big += std::string((1 << 20) - big.size() + 2, ' ');
    server.Put("big.xml", big);
    // Differs from the wanted name only in the case of its first letter, so names have to match
    // exactly.
    server.Put("other.xml",
               Utf16Le(L"<versions><program name=\"tessary2015\"><version_num>1</version_num>"
                       L"</program></versions>"));
    // In turn: an object the server does not have, a text without the UTF-16 mark, one that is too
    // long, and one without the program.
    for (const char* object : {"/absent.xml", "/utf8.xml", "/big.xml", "/other.xml"}) {
        Run(Local("http", server.Port(), object));
        ExpectEmpty();
    }
    // No address at all, one without a scheme, and one with a scheme other than http and https.
    for (const char* address : {"", "versions.xml", "ftp://127.0.0.1/versions.xml"}) {
        Run(address);
        ExpectEmpty();
    }
}

TEST_F(UpdateCheckTest, ElementsOutOfOrderAreLostAndALaterEntryOverwrites) {
    TestWebServer server;
    server.Put("versions.xml",
               Utf16Le(L"<versions><program name=\"Tessary2015\"><description>first</description>"
                       L"<version_num>1.0.0.0</version_num><url_path>u</url_path></program>"
                       L"<program name=\"Tessary2015\"><version_date>d</version_date>"
                       L"<url_path>second</url_path></program></versions>"));
    Run(Local("http", server.Port(), "/versions.xml"));
    EXPECT_EQ(info.version, L"1.0.0.0");
    EXPECT_EQ(info.description, L"");  // stands before version_num, which was found first
    EXPECT_EQ(info.date, L"d");
    EXPECT_EQ(info.downloadAddress, L"second");
}

TEST_F(UpdateCheckTest, ASilentServerIsGivenUpWhenAsked) {
    TestWebServer server(nullptr, TestWebServer::Behaviour::Silent);
    info.programName = L"Tessary2015";
    info.address = platform::Utf8ToWide(Local("http", server.Port(), "/versions.xml")).c_str();
    std::thread worker(UpdateThreadProc, &info);
    // Gives the worker time to get under way before its state is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // EXPECT rather than ASSERT matters here: leaving before the join would destroy a joinable
    // thread, which ends the whole test program.
    EXPECT_TRUE(info.IsRunning());
    info.abort.store(true, std::memory_order_release);
    // The fields are read only after the join, when the worker can no longer write them.
    worker.join();
    EXPECT_FALSE(info.IsRunning());
    ExpectEmpty();
}

TEST(Utf16BlocksTest, AnOddByteIsCarriedIntoTheNextBlock) {
    const std::string bytes = Utf16Le(L"Версия");
    std::wstring text;
    std::string carry;
    // The mark and six letters make 14 bytes, cut into 3, 3, 3, 3 and 2. The first block ends with
    // 12, the low half of U+0412, which must wait in carry for the 04 that opens the second.
    for (size_t i = 0; i < bytes.size(); i += 3)
        startup::AppendUtf16Block(carry, bytes.data() + i, std::min<size_t>(3, bytes.size() - i),
                                  text);
    // The mark is kept as the first character. The escape ends before the Cyrillic letter because
    // that is no hex digit.
    EXPECT_EQ(text, L"\xFEFFВерсия");
    EXPECT_TRUE(carry.empty());
}

}  // namespace
