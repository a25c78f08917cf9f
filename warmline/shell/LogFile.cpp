/*
 * Writes a session log through a CStdioFile that the caller owns; only the pointer given to
 * SetLogFile is kept here. OpenLog and CloseLog frame the session with a time and a start or stop
 * entry. All writers end in Put, where the file is checked and a write error swallowed. WriteLog
 * closes its entry, while WriteLogPart adds no ending, so the next write continues the same line.
 */
#include "warmline/shell/LogFile.h"

#include <ctime>

#include "platform/base/files/FileException.h"
#include "platform/base/strings/WinFormat.h"

namespace wl {

namespace {

constexpr const wchar_t* kEntryEnd = L"\n\r";

CStdioFile* g_logFile = nullptr;

bool IsOpen(const CStdioFile* file) { return file != nullptr && file->m_hFile != CFile::hFileNull; }

void Put(CStdioFile* file, const CString& text) {
    if (!IsOpen(file)) return;
    try {
        file->WriteString(text.GetString());
    } catch (CException* error) {
        // The exception arrives as a pointer, so it must be deleted here or it would leak.
        error->Delete();
    }
}

}  // namespace

bool OpenLog(CStdioFile* file, const CString& path) {
    CFileException error;
    if (!file->Open(path.GetString(), CFile::modeCreate | CFile::modeWrite, &error)) return false;
    WriteLogTime(file);
    WriteLog(file, L"Калорис запущена!");
    return true;
}

void CloseLog(CStdioFile* file) {
    if (!IsOpen(file)) return;
    WriteLogTime(file);
    WriteLog(file, L"Калорис закрыта!");
    try {
        file->Close();
    } catch (CException* error) {
        error->Delete();
    }
}

void WriteLog(CStdioFile* file, const CString& text) { Put(file, text + kEntryEnd); }

void WriteLog(CStdioFile* file, const CString& text, int number) {
    Put(file, text + platform::FormatWin(L"%d", number).c_str() + kEntryEnd);
}

void WriteLog(CStdioFile* file, const CString& text, double number) {
    Put(file, text + platform::FormatWin(L"%f", number).c_str() + kEntryEnd);
}

void WriteLogPart(CStdioFile* file, const CString& text) { Put(file, text); }

void WriteLogPart(CStdioFile* file, int number) {
    Put(file, platform::FormatWin(L"%d", number).c_str());
}

void WriteLogPart(CStdioFile* file, double number) {
    Put(file, platform::FormatWin(L"%f", number).c_str());
}

void WriteLogTime(CStdioFile* file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    wchar_t text[128] = {};
    // wcsftime leaves the array's contents unspecified when it returns 0, so the text is cut to an
    // empty string and an empty entry is written.
    if (localtime_r(&now, &local) == nullptr || std::wcsftime(text, 128, L"%c", &local) == 0)
        text[0] = L'\0';
    WriteLog(file, text);
}

CStdioFile* GetLogFile() { return g_logFile; }

void SetLogFile(CStdioFile* file) { g_logFile = file; }

}  // namespace wl
