#include "platform/db/objects/ProductKey.h"

#include <utility>

namespace {

std::wstring& Key() {
    static std::wstring key = L"Software\\Kest\\CadHost\\R1.0\\KEST-1001:409";
    return key;
}

}  // namespace

const ACHAR* acrxProductKey() { return Key().c_str(); }

namespace platform::db {

void SetProductKey(std::wstring key) { Key() = std::move(key); }

}  // namespace platform::db
