/*
 * Answers FormatMessageW from a fixed table of English texts. A request passes the checks of its
 * flags and buffer, then of its language, then the table lookup, and the text found is copied to
 * the caller's buffer or to a newly allocated block. A check that fails sets its own last error
 * and returns 0, so the first failure decides what the caller sees. FindSystemErrorText is the
 * same lookup without the language check, and it leaves the last error alone.
 */
#include "platform/base/system/SystemErrorTexts.h"

#include <cwchar>

#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemMemory.h"

namespace {

struct ErrorText {
    DWORD code;
    const wchar_t* text;
};

// Searched from the top for an equal code, so order does not matter to the lookup, but a repeated
// code would yield its first text.
constexpr ErrorText kTexts[] = {
    {0, L"The operation completed successfully.\r\n"},
    {1, L"Incorrect function.\r\n"},
    {2, L"The system cannot find the file specified.\r\n"},
    {3, L"The system cannot find the path specified.\r\n"},
    {4, L"The system cannot open the file.\r\n"},
    {5, L"Access is denied.\r\n"},
    {6, L"The handle is invalid.\r\n"},
    {8, L"Not enough memory resources are available to process this command.\r\n"},
    {13, L"The data is invalid.\r\n"},
    {15, L"The system cannot find the drive specified.\r\n"},
    {16, L"The directory cannot be removed.\r\n"},
    {17, L"The system cannot move the file to a different disk drive.\r\n"},
    {18, L"There are no more files.\r\n"},
    {19, L"The media is write protected.\r\n"},
    {23, L"Data error (cyclic redundancy check).\r\n"},
    {25, L"The drive cannot locate a specific area or track on the disk.\r\n"},
    {29, L"The system cannot write to the specified device.\r\n"},
    {30, L"The system cannot read from the specified device.\r\n"},
    {31, L"A device attached to the system is not functioning.\r\n"},
    {32, L"The process cannot access the file because it is being used by another process.\r\n"},
    {33,
     L"The process cannot access the file because another process has locked a portion of the "
     L"file.\r\n"},
    {36, L"Too many files opened for sharing.\r\n"},
    {38, L"Reached the end of the file.\r\n"},
    {39, L"The disk is full.\r\n"},
    {50, L"The request is not supported.\r\n"},
    {80, L"The file exists.\r\n"},
    {82, L"The directory or file cannot be created.\r\n"},
    {87, L"The parameter is incorrect.\r\n"},
    {109, L"The pipe has been ended.\r\n"},
    {112, L"There is not enough space on the disk.\r\n"},
    {122, L"The data area passed to a system call is too small.\r\n"},
    {123, L"The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {126, L"The specified module could not be found.\r\n"},
    {127, L"The specified procedure could not be found.\r\n"},
    {131, L"An attempt was made to move the file pointer before the beginning of the file.\r\n"},
    {145, L"The directory is not empty.\r\n"},
    {161, L"The specified path is invalid.\r\n"},
    {183, L"Cannot create a file when that file already exists.\r\n"},
    {206, L"The filename or extension is too long.\r\n"},
    {223, L"The file size exceeds the limit allowed and cannot be saved.\r\n"},
    {234, L"More data is available.\r\n"},
    {259, L"No more data is available.\r\n"},
    {267, L"The directory name is invalid.\r\n"},
    {1009, L"The configuration registry database is corrupt.\r\n"},
    {1018, L"Illegal operation attempted on a registry key that has been marked for deletion.\r\n"},
    {1114, L"A dynamic link library (DLL) initialization routine failed.\r\n"},
    {1117, L"The request could not be performed because of an I/O device error.\r\n"},
    {1155, L"No application is associated with the specified file for this operation.\r\n"},
    {1813, L"The specified resource type cannot be found in the image file.\r\n"},
    {1815, L"The specified resource language ID cannot be found in the image file.\r\n"},
    {1921, L"The name of the file cannot be resolved by the system.\r\n"},
};

// Result codes of the Win32 facility carry the error code in their low word.
constexpr DWORD kWin32FacilityMask = 0xFFFF0000;
// The compared upper half covers the failure bit as well as the facility: 0x80070005 matches,
// 0x00070005 does not.
constexpr DWORD kWin32Facility = 0x80070000;

// The low ten bits of a language id are the primary language, the rest the sublanguage.
// MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT) is 0x0409, and masking with 0x3FF leaves 0x09, so
// English passes whatever its sublanguage.
bool IsSpokenLanguage(DWORD languageId) {
    const DWORD primary = languageId & 0x3FF;
    return primary == LANG_NEUTRAL || primary == LANG_ENGLISH;
}

// Returns 0 so that a failing check can set the error and leave in one statement; 0 cannot be
// mistaken for a length, since no text in the table is empty.
DWORD Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

}  // namespace

namespace platform {

const wchar_t* FindSystemErrorText(DWORD code) {
    // 0x80070005 becomes 5 and reads "Access is denied."; 0x80004005 is of another facility, keeps
    // its full value and finds no entry.
    if ((code & kWin32FacilityMask) == kWin32Facility) code &= 0xFFFF;
    for (const auto& entry : kTexts)
        if (entry.code == code) return entry.text;
    return nullptr;
}

}  // namespace platform

DWORD FormatMessageW(DWORD flags, const void*, DWORD messageId, DWORD languageId, LPWSTR buffer,
                     DWORD size, va_list*) {
    // A null buffer is refused in allocating mode too, because there it is the address that
    // receives the block. Flags not tested in this function, such as FORMAT_MESSAGE_IGNORE_INSERTS
    // or the width mask, change nothing.
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 ||
        (flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE)) != 0 ||
        buffer == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!IsSpokenLanguage(languageId)) return Fail(ERROR_RESOURCE_LANG_NOT_FOUND);
    const wchar_t* text = platform::FindSystemErrorText(messageId);
    if (text == nullptr) return Fail(ERROR_MR_MID_NOT_FOUND);
    const auto length = static_cast<DWORD>(std::wcslen(text));

    wchar_t* target = buffer;
    if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
        // Win32 allocates at least `size` characters.
        const DWORD capacity = length + 1 > size ? length + 1 : size;
        // Capacity counts characters including the terminator, so it is scaled to bytes here. The
        // 19 characters of "Access is denied." with CR LF take 20 for a size of 0, and 64 for a
        // size of 64.
        target = static_cast<wchar_t*>(LocalAlloc(LMEM_FIXED, capacity * sizeof(wchar_t)));
        // The caller's pointer is set after this check, so it keeps its old value when memory runs
        // out.
        if (target == nullptr) return Fail(ERROR_NOT_ENOUGH_MEMORY);
        *reinterpret_cast<wchar_t**>(buffer) = target;
    } else if (size <= length) {
        // The terminator needs room as well: a text of 19 characters fails with size 19 and fits
        // with 20. Nothing is written on failure, not even a shortened text.
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    // The extra character is the terminator, which the returned length leaves out.
    std::wmemcpy(target, text, length + 1);
    return length;
}
