/*
 * Seals and opens byte blobs with AES-256-GCM under keys derived from a 32-byte key file. Both
 * public calls run through Transform, which fetches the user's key, runs Seal or Open as its step
 * and hands the result over in LocalAlloc memory. The key file is made on first use, and its key
 * never encrypts directly: SubKey derives one key for sealing and another for nonces. The entropy
 * is authenticated but not stored, so the same entropy must be given again to open a blob.
 */
#include "platform/crypt/DataProtection.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/files/Environment.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemMemory.h"

namespace platform::crypt {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::array<unsigned char, 4> kMagic = {'K', 'D', 'P', '1'};
// A sealed blob is the magic in bytes 0 to 3, the nonce in 4 to 15, the tag in 16 to 31 and the
// ciphertext from 32 on. GCM keeps the length, so a 6-byte value seals to 38 bytes.
constexpr std::size_t kHeaderSize = kMagic.size() + kIvSize + kTagSize;

using Key = std::array<unsigned char, kKeySize>;
using Bytes = std::vector<unsigned char>;

// read may deliver less than asked for, so it is repeated until `size` bytes are in.
bool ReadAll(int descriptor, unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t read = ::read(descriptor, data, size);
        // Zero means the end of the file; going on would loop forever.
        if (read <= 0) return false;
        data += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

// Repeats after short writes, so true means that all the bytes were accepted.
bool WriteAll(int descriptor, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new key is written whole under a temporary name and linked in place, so no reader
// sees half a key and two first users agree on one.
std::optional<Key> MakeKey(const std::string& path) {
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
    // The process id keeps two processes from writing to the same temporary file.
    const std::string temporary = path + ".new-" + std::to_string(::getpid());
    // The mode is given at creation, so the key is at no moment readable by others.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0) return std::nullopt;
    // The data is flushed before the link is made, so the final name does not appear before the
    // key is on disk.
    const bool written = WriteAll(descriptor, key.data(), key.size()) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    // Unlike a rename, link fails when `path` exists, so a key that is already there is never
    // replaced. The process that loses the race gets nullopt here and reads the winner's key in
    // UserKey.
    const bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    return linked ? std::optional<Key>(key) : std::nullopt;
}

std::optional<Key> ReadKey(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) return std::nullopt;
    Key key{};
    const bool read = ReadAll(descriptor, key.data(), key.size());
    unsigned char extra = 0;
    // The file must hold exactly 32 bytes: with 31 ReadAll fails, and with 33 this read finds the
    // extra one.
    const bool longer = ::read(descriptor, &extra, 1) > 0;
    ::close(descriptor);
    return read && !longer ? std::optional<Key>(key) : std::nullopt;
}

std::optional<Key> UserKey() {
    const std::filesystem::path folder = KeyFolder();
    std::error_code error;
    // The error is not looked at: without a folder, reading and making the key both fail below,
    // and the caller gets nullopt.
    std::filesystem::create_directories(folder, error);
    ::chmod(folder.c_str(), 0700);
    const std::string path = (folder / "user.key").string();
    if (auto key = ReadKey(path)) return key;
    if (auto key = MakeKey(path)) return key;
    // Reached when MakeKey failed, perhaps because another process linked its key first; that key
    // is then used. A key file of the wrong length also ends here and gives nullopt, as it is not
    // overwritten.
    return ReadKey(path);
}

// A key of its own for each use of the user's key.
Key SubKey(const Key& key, const char* purpose) {
    // HMAC-SHA256 yields 32 bytes, which fills a Key exactly. The purpose "seal" is part of the
    // stored format: changing it would make existing blobs impossible to open.
    Key sub{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(purpose), std::strlen(purpose), sub.data(), &size);
    return sub;
}

Bytes BlobBytes(const DATA_BLOB* blob) {
    // A missing blob counts as an empty one, so null entropy and entropy of no bytes seal alike.
    if (blob == nullptr || blob->pbData == nullptr) return {};
    return Bytes(blob->pbData, blob->pbData + blob->cbData);
}

// The same value and entropy give the same nonce, which makes sealing deterministic; any
// other value gives another.
std::array<unsigned char, kIvSize> Nonce(const Key& key, const Bytes& entropy, const Bytes& value) {
    Bytes message;
    // The entropy's length goes first, in four bytes, low byte first, to mark where the entropy
    // ends. Without it, entropy "a" with value "bc" and entropy "ab" with value "c" would both
    // give the message "abc".
    const auto entropySize = static_cast<std::uint32_t>(entropy.size());
    for (int shift = 0; shift < 32; shift += 8)
        message.push_back(static_cast<unsigned char>(entropySize >> shift));
    message.insert(message.end(), entropy.begin(), entropy.end());
    message.insert(message.end(), value.begin(), value.end());
    const Key nonceKey = SubKey(key, "nonce");
    std::array<unsigned char, 32> digest{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), nonceKey.data(), static_cast<int>(nonceKey.size()), message.data(),
         message.size(), digest.data(), &size);
    std::array<unsigned char, kIvSize> nonce{};
    // GCM takes 12 bytes here, so the first 12 of the digest's 32 are used.
    std::memcpy(nonce.data(), digest.data(), nonce.size());
    return nonce;
}

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> Seal(const Key& key, const Bytes& entropy, const Bytes& value) {
    const Key sealKey = SubKey(key, "seal");
    const auto nonce = Nonce(key, entropy, value);
    Bytes out(kHeaderSize + value.size());
    std::memcpy(out.data(), kMagic.data(), kMagic.size());
    std::memcpy(out.data() + kMagic.size(), nonce.data(), nonce.size());
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int size = 0;
    // The order is fixed by GCM: key and nonce, then the entropy as associated data (marked by the
    // null output), then the value, and the tag only after the final step. The tag goes into the
    // gap left for it in the header.
    if (!cipher ||
        EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, sealKey.data(),
                           nonce.data()) != 1 ||
        (!entropy.empty() && EVP_EncryptUpdate(cipher.get(), nullptr, &size, entropy.data(),
                                               static_cast<int>(entropy.size())) != 1) ||
        EVP_EncryptUpdate(cipher.get(), out.data() + kHeaderSize, &size, value.data(),
                          static_cast<int>(value.size())) != 1 ||
        EVP_EncryptFinal_ex(cipher.get(), out.data() + kHeaderSize + size, &size) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                            out.data() + kMagic.size() + kIvSize) != 1)
        return std::nullopt;
    return out;
}

std::optional<Bytes> Open(const Key& key, const Bytes& entropy, const Bytes& sealed) {
    // The size is tested first, so the comparison and the offsets below stay inside the input.
    // Exactly 32 bytes pass, as the sealed form of an empty value.
    if (sealed.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), sealed.begin()))
        return std::nullopt;
    const Key sealKey = SubKey(key, "seal");
    Bytes tag(sealed.begin() + kMagic.size() + kIvSize, sealed.begin() + kHeaderSize);
    Bytes value(sealed.size() - kHeaderSize);
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int size = 0;
    // The nonce is taken from the header, not computed again. The tag has to be set before the
    // final step, which succeeds only if key, nonce, entropy and ciphertext all match it; `value`
    // is returned only after that.
    if (!cipher ||
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, sealKey.data(),
                           sealed.data() + kMagic.size()) != 1 ||
        (!entropy.empty() && EVP_DecryptUpdate(cipher.get(), nullptr, &size, entropy.data(),
                                               static_cast<int>(entropy.size())) != 1) ||
        EVP_DecryptUpdate(cipher.get(), value.data(), &size, sealed.data() + kHeaderSize,
                          static_cast<int>(value.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(cipher.get(), value.data() + size, &size) != 1)
        return std::nullopt;
    return value;
}

BOOL Hand(const Bytes& bytes, DATA_BLOB* out) {
    // One byte is allocated for an empty result, so success gives a pointer to free even when
    // cbData is 0.
    auto* block = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, bytes.empty() ? 1 : bytes.size()));
    if (block == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
    out->cbData = static_cast<DWORD>(bytes.size());
    out->pbData = block;
    return TRUE;
}

// The input sealed or opened under the user's key into local memory.
BOOL Transform(const DATA_BLOB* in, const DATA_BLOB* entropy, DATA_BLOB* out,
               std::optional<Bytes> (*step)(const Key&, const Bytes&, const Bytes&)) {
    // Null entropy is allowed, but not a null input or output. Each failure sets its own error
    // code: invalid parameter here, access denied without a key, invalid data when the step fails.
    // `out` is written only on success.
    if (in == nullptr || out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto key = UserKey();
    if (!key) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const auto result = step(*key, BlobBytes(entropy), BlobBytes(in));
    if (!result) {
        SetLastError(ERROR_INVALID_DATA);
        return FALSE;
    }
    return Hand(*result, out);
}

}  // namespace

std::string KeyFolder() { return UserConfigFolder("KEST_PROTECTION_DIR", "protection"); }

}  // namespace platform::crypt

BOOL CryptProtectData(const DATA_BLOB* in, LPCWSTR, const DATA_BLOB* entropy, void*, void*, DWORD,
                      DATA_BLOB* out) {
    return platform::crypt::Transform(in, entropy, out, platform::crypt::Seal);
}

BOOL CryptUnprotectData(const DATA_BLOB* in, LPWSTR* description, const DATA_BLOB* entropy, void*,
                        void*, DWORD, DATA_BLOB* out) {
    // Done before anything can fail, so the caller finds null here after a failed call too.
    if (description != nullptr) *description = nullptr;
    return platform::crypt::Transform(in, entropy, out, platform::crypt::Open);
}
