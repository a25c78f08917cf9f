#pragma once
// The START file's bytes written as the keys come, through a small buffer: no entry is kept as
// text of its own, so that saving a large model costs little more than writing its bytes.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "converters/start/AnsiText.h"
#include "converters/start/IniEntries.h"
#include "converters/start/ShortAnsiText.h"

// The start of a line in the file's bytes, kept so that it is copied a whole word at a time.
class CLineStart {
public:
    static constexpr std::size_t kWord = 16;

    explicit CLineStart(std::string bytes) : m_bytes(std::move(bytes)) {
        // Every word that holds a byte of the line may be read whole: the room after the
        // text's last byte counts, so a short line stays within the string itself.
        const std::size_t words = std::max<std::size_t>(1, (m_bytes.size() + kWord - 1) / kWord);
        m_bytes.reserve(words * kWord - 1);
    }
    // A copy of the text would not keep the room.
    CLineStart(const CLineStart&) = delete;
    CLineStart& operator=(const CLineStart&) = delete;

    std::size_t Size() const { return m_bytes.size(); }
    // Copies the line's bytes to `out`, which has room for them rounded up to whole words;
    // returns where they end.
    char* CopyTo(char* out) const {
        // Read once: for all the compiler knows, a byte written could change the text.
        const char* from = m_bytes.data();
        const std::size_t size = m_bytes.size();
        for (std::size_t at = 0; at < size; at += kWord) std::memcpy(out + at, from + at, kWord);
        return out + size;
    }

private:
    std::string m_bytes;
};

class CIniWriter : public CIniEntries {
public:
    // Takes the bytes piece by piece; false when a piece could not be written.
    using Write = std::function<bool(std::string_view)>;

    explicit CIniWriter(Write write);

    // "[name]": the entries after it belong to that section. A section is written whole: the
    // caller starts each name once.
    void Header(const std::wstring& name);
    // "name=value".
    void Add(const std::wstring& name, const std::wstring& value) override;
    // "name=value", the start of the line already in the file's bytes. Inline: a save runs it
    // for every key.
    void AddAfter(const CLineStart& lineStart, const std::wstring& value) {
        char* at = Room(lineStart.Size() + CLineStart::kWord + value.size() + 2);
        EndLine(start::WriteAnsiLineText(lineStart.CopyTo(at), value));
    }
    // As above, the value's bytes already made.
    void AddAfter(const CLineStart& lineStart, const start::ShortAnsiText& value) {
        char* at = Room(lineStart.Size() + CLineStart::kWord + start::ShortAnsiText::kCapacity + 2);
        EndLine(value.CopyTo(lineStart.CopyTo(at)));
    }
    // Writes what is left; whether every piece was written.
    bool Finish();

private:
    // Large enough that a write costs little per byte and the system takes the bytes in large
    // pages (a tenth of a large save's processor time less than 64 KiB pieces), small enough to
    // stay in the cache.
    static constexpr std::size_t kBufferBytes = 1 << 18;

    // Where `bytes` more may be written, what is kept written out first when they do not fit.
    char* Room(std::size_t bytes) {
        if (m_used + bytes > m_buffer.size()) MakeRoom(bytes);
        return m_buffer.data() + m_used;
    }
    void MakeRoom(std::size_t bytes);
    // Ends the line that ends at `at`.
    void EndLine(char* at) {
        *at++ = '\r';
        *at++ = '\n';
        m_used = static_cast<std::size_t>(at - m_buffer.data());
        if (m_used >= kBufferBytes) Flush();
    }
    void Flush();

    Write m_write;
    // Written into in place: a line costs no call to grow a string.
    std::string m_buffer;
    std::size_t m_used = 0;
    bool m_failed = false;
};
