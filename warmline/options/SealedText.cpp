/*
 * Converts a password between clear text and the hex form the options file keeps, using the
 * Windows data protection calls. Sealing goes from wide text through UTF-8 and the protected bytes
 * to hex, and opening runs the same steps backwards. The form of the stored text alone decides
 * whether it is opened or handed back as it is.
 */
#include "warmline/options/SealedText.h"

#include <cwchar>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/crypt/DataProtection.h"

namespace wl {
namespace {

// The shortest sealed value: its header of 32 bytes, as hex.
constexpr int kShortestSealed = 64;
// Capitals only: ToHex writes with this table and LooksSealed accepts nothing else, so lower-case
// hex counts as clear text.
constexpr const wchar_t* kHexDigits = L"0123456789ABCDEF";

bool LooksSealed(const CString& text) {
    if (text.GetLength() < kShortestSealed || text.GetLength() % 2 != 0) return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::wcschr(kHexDigits, text.GetAt(i)) == nullptr) return false;
    return true;
}

// Expects text that passed LooksSealed: an odd length or a foreign character would break the pair
// arithmetic. "4F" gives 4 * 16 + 15 = 79.
std::vector<BYTE> FromHex(const CString& text) {
    std::vector<BYTE> bytes;
    for (int i = 0; i < text.GetLength(); i += 2) {
        const auto high = std::wcschr(kHexDigits, text.GetAt(i)) - kHexDigits;
        const auto low = std::wcschr(kHexDigits, text.GetAt(i + 1)) - kHexDigits;
        bytes.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return bytes;
}

CString ToHex(const DATA_BLOB& blob) {
    CString text;
    for (DWORD i = 0; i < blob.cbData; ++i) {
        text += kHexDigits[blob.pbData[i] / 16];
        text += kHexDigits[blob.pbData[i] % 16];
    }
    return text;
}

}  // namespace

std::optional<CString> SealText(const CString& clear) {
    if (clear.IsEmpty()) return clear;
    std::string bytes = platform::WideToUtf8(clear.str());
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out)) return std::nullopt;
    const CString text = ToHex(out);
    // Windows allocates the output blob and leaves the caller to free it, so the hex copy is made
    // first.
    LocalFree(out.pbData);
    return text;
}

std::optional<CString> OpenText(const CString& stored) {
    if (!LooksSealed(stored)) return stored;
    std::vector<BYTE> bytes = FromHex(stored);
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), bytes.data()};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out)) return std::nullopt;
    // The blob has no terminating null, so its length has to be passed along.
    const std::string clear(reinterpret_cast<const char*>(out.pbData), out.cbData);
    LocalFree(out.pbData);
    return CString(platform::Utf8ToWide(clear).c_str());
}

}  // namespace wl
