/*
 * Writes a run's log through a wide stream whose buffer passes its text to a text-mode file.
 * Insertions collect in the buffer until it is full or flushed; both ways lead to Drain, the one
 * place that writes. A failed write or a file that did not open comes back as a stream error,
 * after which the stream ignores further insertions. StartLog is a separate call, while the
 * closing block comes from the destructor in any case.
 */
#include "common/files/LogFile.h"

#include <locale>
#include <string>

#include "common/files/ModuleInfo.h"
#include "platform/base/files/StdioFile.h"
#include "platform/base/strings/Utf8.h"

namespace cmnCommonFuncs {

namespace {

constexpr const wchar_t* kStartLine =
    L"---- Запуск программы ----------------------------------------------------";
constexpr const wchar_t* kEndLine =
    L"----- Окончание работы ---------------------------------------------------";

// Collects the stream's text and hands it to a text-mode file, which writes
// it in the 8-bit code page with CR LF line ends.
class LogFileBuffer : public std::wstreambuf {
public:
    explicit LogFileBuffer(const CString& path) {
        m_open = m_file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone |
                                       CFile::typeText) != FALSE;
        setp(m_pending, m_pending + kPending);
    }

protected:
    // Runs when a character finds the 512 places full. Drain empties them first, so the character
    // goes to the start of the buffer; an end-of-file value only asks for the emptying.
    int_type overflow(int_type ch) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    static constexpr std::ptrdiff_t kPending = 512;

    bool Drain() {
        // Copied out before setp moves the pointers back, and as a string because WriteString
        // needs a closing zero that the buffer lacks. The reset precedes the tests, so text that
        // cannot be written is dropped instead of leaving the buffer full.
        const std::wstring text(pbase(), pptr());
        setp(m_pending, m_pending + kPending);
        if (!m_open) return false;
        if (text.empty()) return true;
        try {
            m_file.WriteString(text.c_str());
            return true;
        } catch (CException* error) {
            // MFC exceptions are thrown as pointers that the catcher frees; the stream learns of
            // the failure from the false result.
            error->Delete();
            return false;
        }
    }

    CStdioFile m_file;
    bool m_open = false;
    wchar_t m_pending[kPending];
};

}  // namespace

// The stream uses the buffer without owning it, so m_file must stay declared before m_stream: it
// is then built first and destroyed last.
CLog::CLog(const CString& path)
    : m_file(std::make_unique<LogFileBuffer>(path)), m_stream(m_file.get()) {
    // Numbers are written the same way whatever the process locale is.
    m_stream.imbue(std::locale::classic());
}

CLog::~CLog() {
    try {
        m_stream << std::endl;
        Line(L"Время окончания: " + CurrentDateTimeToStr());
        Line(kEndLine);
    } catch (...) {
        // Destruction must complete whatever the closing block meets.
    }
}

// std::endl flushes, handing each line to the file. The destructor depends on this, as neither the
// stream nor the buffer flushes when destroyed.
void CLog::Line(const CString& text) { m_stream << text.GetString() << std::endl; }

// With a null module, program and host are the same file. A file without version information
// leaves its version line with the label alone.
void CLog::StartLog(HMODULE module) {
    const CString program = GetModuleFileNameW(module);
    const CString host = GetModuleFileNameW(nullptr);
    Line(kStartLine);
    Line(L"Время запуска: " + CurrentDateTimeToStr());
    Line(L"Программа: " + program);
    Line(L"Версия программы: " + GetModuleVersion(program));
    Line(L"AutoCAD: " + host);
    Line(L"Версия AutoCAD: " + GetModuleVersion(host));
    m_stream << std::endl;
}

CLog& CLog::operator<<(const wchar_t* text) {
    // The standard insertion does not accept a null pointer; an empty text stands in.
    m_stream << (text != nullptr ? text : L"");
    return *this;
}

CLog& CLog::operator<<(const char* text) {
    m_stream << platform::Utf8ToWide(text != nullptr ? text : "");
    return *this;
}

CLog& CLog::operator<<(long value) {
    m_stream << value;
    return *this;
}

// The stream's default of six significant digits applies: 1234567.0 is written as 1.23457e+06
// unless a manipulator such as std::fixed came before.
CLog& CLog::operator<<(double value) {
    m_stream << value;
    return *this;
}

// std::endl is a template; this exact parameter type lets the compiler pick its wide form.
CLog& CLog::operator<<(std::wostream& (*manipulator)(std::wostream&)) {
    m_stream << manipulator;
    return *this;
}

// Takes manipulators such as std::hex and std::fixed, whose effect lasts for later numbers too.
CLog& CLog::operator<<(std::ios_base& (*manipulator)(std::ios_base&)) {
    m_stream << manipulator;
    return *this;
}

}  // namespace cmnCommonFuncs
