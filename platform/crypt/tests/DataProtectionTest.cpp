/*
 * Tests sealing and opening through the two public calls, each test with a key folder inside its
 * own temporary folder. Protect and Unprotect wrap the calls by way of Run, which turns byte
 * vectors into blobs and a FALSE result into nullopt.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/crypt/DataProtection.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using Bytes = std::vector<BYTE>;

// The blob only points into the vector, which must outlive it and keep its size.
DATA_BLOB Blob(Bytes& bytes) { return {static_cast<DWORD>(bytes.size()), bytes.data()}; }

// Copies the output and frees it, so a blob may be passed here only once.
Bytes Taken(DATA_BLOB& blob) {
    Bytes bytes(blob.pbData, blob.pbData + blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

using Step = BOOL (*)(DATA_BLOB* in, const DATA_BLOB* entropy, DATA_BLOB* out);

std::optional<Bytes> Run(Step step, Bytes in, Bytes entropy) {
    DATA_BLOB input = Blob(in);
    DATA_BLOB salt = Blob(entropy);
    DATA_BLOB out{};
    // Empty entropy is passed as a null pointer, so these tests cover the call without entropy.
    if (!step(&input, entropy.empty() ? nullptr : &salt, &out)) return std::nullopt;
    return Taken(out);
}

std::optional<Bytes> Protect(Bytes value, Bytes entropy = {}) {
    return Run(
        [](DATA_BLOB* in, const DATA_BLOB* salt, DATA_BLOB* out) {
            return CryptProtectData(in, nullptr, salt, nullptr, nullptr, 0, out);
        },
        std::move(value), std::move(entropy));
}

std::optional<Bytes> Unprotect(Bytes sealed, Bytes entropy = {}) {
    return Run(
        [](DATA_BLOB* in, const DATA_BLOB* salt, DATA_BLOB* out) {
            return CryptUnprotectData(in, nullptr, salt, nullptr, nullptr, 0, out);
        },
        std::move(sealed), std::move(entropy));
}

class DataProtection : public ::testing::Test {
protected:
    // Declared before m_keys, whose initialiser uses it; the variable's guard is therefore also
    // destroyed before the folder.
    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_keys{"KEST_PROTECTION_DIR", (m_folder / "user").string()};
};

TEST_F(DataProtection, ASealedValueOpensForItsUser) {
    const Bytes value = {'s', 'e', 'c', 'r', 'e', 't', 0, 1};
    const auto sealed = Protect(value);
    ASSERT_TRUE(sealed);
    // Looks for the six letters only, without the two bytes after them; finding the end means the
    // text does not show in the blob.
    EXPECT_EQ(std::search(sealed->begin(), sealed->end(), value.begin(), value.begin() + 6),
              sealed->end());
    EXPECT_EQ(Unprotect(*sealed), value);
    EXPECT_EQ(Unprotect(*Protect({})), Bytes());
}

TEST_F(DataProtection, OneValueAlwaysSealsAlike) {
    EXPECT_EQ(Protect({'a', 'b'}), Protect({'a', 'b'}));
    EXPECT_NE(Protect({'a', 'b'}), Protect({'a', 'c'}));
    EXPECT_NE(Protect({'a', 'b'}, {'x'}), Protect({'a', 'b'}));
}

TEST_F(DataProtection, ChangedBytesOtherEntropyOrAnotherUserAreRefused) {
    const auto sealed = Protect({'p', 'w', 'd'}, {'e'});
    ASSERT_TRUE(sealed);
    Bytes changed = *sealed;
    // The last byte belongs to the ciphertext, so the tag no longer matches.
    changed.back() ^= 1;
    EXPECT_FALSE(Unprotect(changed, {'e'}));
    EXPECT_FALSE(Unprotect(*sealed, {'f'}));
    // Three bytes are fewer than the 32 of the header, so this is refused before any decryption.
    EXPECT_FALSE(Unprotect({'p', 'w', 'd'}));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);

    // The new folder has no key yet, so the next call makes a different one and the tag check
    // fails.
    kest::testing::ScopedEnv other("KEST_PROTECTION_DIR", (m_folder / "other").string());
    EXPECT_FALSE(Unprotect(*sealed, {'e'}));
}

TEST_F(DataProtection, TheKeyIsReadableByItsUserAlone) {
    ASSERT_TRUE(Protect({'x'}));
    struct stat status {};
    ASSERT_EQ(::stat((m_folder / "user" / "user.key").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 32);
}

}  // namespace
