/*
 * Turns UTF-8 bytes into wide text, either handed over directly or taken from a data resource of
 * the module that MessageModule names. Failures of the system calls leave as CError through
 * ThrowLastSystemError, which must run straight after the failed call, before another one replaces
 * the last error.
 */
#include "import/support/DataTexts.h"

#include "import/support/Errors.h"
#include "import/support/Messages.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/base/strings/MultiByte.h"
#include "platform/base/system/LastError.h"

namespace Support {

void ThrowLastSystemError() { throw CError(FormatSystemMessage(GetLastError())); }

std::wstring DecodeUtf8(std::string_view bytes) {
    // MultiByteToWideChar treats a zero length as an error, so empty input has to be answered
    // here.
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    // The first call only measures. With an explicit size no terminator is counted: the two bytes
    // of "ж" give length 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
    if (length == 0) ThrowLastSystemError();
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), length) == 0)
        ThrowLastSystemError();
    return text;
}

std::wstring LoadUtf8Resource(UINT id) {
    const HMODULE module = MessageModule();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (found == nullptr) ThrowLastSystemError();
    const HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) ThrowLastSystemError();
    // Resource data has no terminating zero, so its length comes from SizeofResource.
    return DecodeUtf8(std::string_view(static_cast<const char*>(LockResource(loaded)),
                                       SizeofResource(module, found)));
}

}  // namespace Support
