#pragma once
// The START file's bytes written as the keys come, through a small buffer: no entry is kept as
// text of its own, so that saving a large model costs little more than writing its bytes.

#include <functional>
#include <string>
#include <string_view>

#include "converters/start/IniEntries.h"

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
    // Writes what is left; whether every piece was written.
    bool Finish();

private:
    // Where `bytes` more may be written, what is kept written out first when they do not fit.
    char* Room(std::size_t bytes);
    // Ends the line that ends at `at`.
    void EndLine(char* at);
    void Flush();

    Write m_write;
    // Written into in place: a line costs no call to grow a string.
    std::string m_buffer;
    std::size_t m_used = 0;
    bool m_failed = false;
};
