#pragma once
// Per-user data protection: a value sealed for the current user opens only for that user.
// Sealing is authenticated encryption under a key kept in a file only its user may read,
// and deterministic, so the same value seals to the same bytes for one user.

#include <string>

#include "platform/base/system/Types.h"

struct DATA_BLOB {
    DWORD cbData;
    BYTE* pbData;
};

// The flags and the prompt are taken for the callers' spelling; no user interface is shown.
// `description` is not kept. The output is local memory the caller frees with LocalFree.
// FALSE, with GetLastError set, when the key cannot be made or read.
BOOL CryptProtectData(const DATA_BLOB* in, LPCWSTR description, const DATA_BLOB* entropy,
                      void* reserved, void* prompt, DWORD flags, DATA_BLOB* out);
// FALSE for bytes not sealed with this user's key and entropy, or changed since; `description`,
// when given, receives null.
BOOL CryptUnprotectData(const DATA_BLOB* in, LPWSTR* description, const DATA_BLOB* entropy,
                        void* reserved, void* prompt, DWORD flags, DATA_BLOB* out);

namespace platform::crypt {

// The folder of the user's key: $KEST_PROTECTION_DIR, else the user's configuration folder.
std::string KeyFolder();

}  // namespace platform::crypt
