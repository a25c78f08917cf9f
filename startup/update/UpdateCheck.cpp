/*
 * Downloads a versions document over HTTP or HTTPS and copies the entry of one program into the
 * shared update record. UpdateThreadProc drives the work: FetchVersionsText reads the reply in
 * blocks that AppendUtf16Block decodes, then ParseVersions walks the resulting XML. While the
 * request runs, a second thread polls the record's abort flag. Clearing `running` ends the
 * worker's use of the record, whether or not an entry was found.
 */
#include "startup/update/UpdateCheck.h"

#include <memory>
#include <thread>

#include "platform/base/strings/Utf8.h"
#include "platform/net/InternetSession.h"
#include "platform/xml/CMarkup.h"

namespace {

constexpr UINT kBlockBytes = 2048;
constexpr std::chrono::milliseconds kAbortPoll{50};

// Aborts the session once the record asks for it, until the request is over.
class AbortWatch {
public:
    // The thread keeps references to both arguments, so the record and the session must outlive
    // this object.
    AbortWatch(const CUpdateInfo& info, CInternetSession& session)
        : m_thread([&info, &session](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  if (info.abort.load(std::memory_order_acquire)) {
                      session.Abort();
                      return;
                  }
                  std::this_thread::sleep_for(kAbortPoll);
              }
          }) {}

private:
    // The destructor requests a stop and joins, so leaving the scope may wait out one sleep of
    // about 50 ms.
    std::jthread m_thread;
};

}  // namespace

namespace startup {

void AppendUtf16Block(std::string& carry, const char* bytes, size_t count, std::wstring& text) {
    carry.append(bytes, count);
    // Rounds down to whole two-byte units: the bytes 41 00 42 00 43 give two units, "AB", and 43
    // stays in `carry`.
    const size_t even = carry.size() & ~size_t{1};
    std::u16string units(even / 2, u'\0');
    // The unsigned casts keep bytes from 0x80 up from spreading their sign into the high half; 10
    // 04 becomes 0x0410.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(carry[2 * i]) |
                                         static_cast<unsigned char>(carry[2 * i + 1]) << 8);
    carry.erase(0, even);
    text += platform::Utf16ToWide(units);
}

std::wstring FetchVersionsText(const CUpdateInfo& info) {
    DWORD service = 0;
    CString server, object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(info.address, service, server, object, port) ||
        (service != AFX_INET_SERVICE_HTTP && service != AFX_INET_SERVICE_HTTPS))
        return {};
    CInternetSession session(L"Update_Session", 1, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr,
                             INTERNET_FLAG_DONT_CACHE);
    std::wstring text;
    try {
        // Declared first in the block and so destroyed last: its thread is joined before the catch
        // body or session.Close() runs.
        const AbortWatch watch(info, session);
        std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection(server, port));
        connection->SetOption(INTERNET_OPTION_CONNECT_RETRIES, 3);
        const DWORD secure = service == AFX_INET_SERVICE_HTTPS ? INTERNET_FLAG_SECURE : 0;
        std::unique_ptr<CHttpFile> file(
            connection->OpenRequest(CHttpConnection::HTTP_VERB_GET, object, nullptr, 1, nullptr,
                                    nullptr, INTERNET_FLAG_RELOAD | secure));
        file->AddRequestHeaders(L"Content-Type: text/xml; charset=utf-8",
                                HTTP_ADDREQ_FLAG_ADD_IF_NEW);
        file->SendRequest();
        DWORD status = 0;
        if (file->QueryInfoStatusCode(status) && status == HTTP_STATUS_OK) {
            std::string carry;
            char block[kBlockBytes];
            while (const UINT got = file->Read(block, kBlockBytes))
                AppendUtf16Block(carry, block, got, text);
        }
        file->Close();
        connection->Close();
    } catch (CInternetException* error) {
        error->Delete();
        // Blocks decoded before the error are dropped, so a partial document is not parsed.
        text.clear();
    }
    session.Close();
    return text;
}

}  // namespace startup

void ParseVersions(CMarkup& xml, CUpdateInfo& info) {
    if (!xml.FindElem(L"versions") || !xml.IntoElem()) return;
    while (xml.FindElem(L"program")) {
        if (xml.GetAttrib(L"name") != info.programName || !xml.IntoElem()) continue;
        const std::pair<const wchar_t*, CString*> fields[] = {{L"version_num", &info.version},
                                                              {L"version_date", &info.date},
                                                              {L"description", &info.description},
                                                              {L"url_path", &info.downloadAddress}};
        // An element that is not found leaves its field as it was.
        for (const auto& [name, field] : fields)
            if (xml.FindElem(name)) *field = xml.GetData();
        // Returns to the program level; otherwise the outer loop would go on searching among this
        // entry's children.
        xml.OutOfElem();
    }
    xml.OutOfElem();
}

void UpdateThreadProc(CUpdateInfo* info) {
    std::wstring text = startup::FetchVersionsText(*info);
    // Decoding keeps a leading byte order mark as an ordinary character, so it is removed before
    // parsing.
    if (!text.empty() && text.front() == L'\xFEFF') text.erase(0, 1);
    CMarkup xml;
    if (!text.empty() && xml.SetDoc(text.c_str())) ParseVersions(xml, *info);
    // From here the main thread may read the fields, so nothing may touch the record after this
    // store.
    info->running.store(false, std::memory_order_release);
}
