#pragma once
// A START program version such as "4.65": ordered by major, then minor number.

#include <string>

namespace start {

class CStartVersion {
public:
    CStartVersion() = default;
    // Reads the numbers as std::stoi does (leading blanks and a sign accepted); throws
    // std::invalid_argument "invalid stoi argument" or std::out_of_range "stoi argument out of
    // range". An empty text gives the invalid version.
    explicit CStartVersion(const std::wstring& text);

    int GetMajorVersion() const { return m_major; }
    int GetMinorVersion() const { return m_minor; }
    // Takes part in no comparison.
    int GetReleaseVersion() const { return m_release; }
    bool IsValid() const { return m_major >= 0; }

private:
    int m_major = -1;
    int m_minor = -1;
    int m_release = -1;
};

// Inline: a save compares versions for every key it writes.
inline bool operator<(const CStartVersion& a, const CStartVersion& b) {
    if (a.GetMajorVersion() != b.GetMajorVersion())
        return a.GetMajorVersion() < b.GetMajorVersion();
    return a.GetMinorVersion() < b.GetMinorVersion();
}

inline bool operator==(const CStartVersion& a, const CStartVersion& b) {
    return a.GetMajorVersion() == b.GetMajorVersion() && a.GetMinorVersion() == b.GetMinorVersion();
}

inline bool operator<=(const CStartVersion& a, const CStartVersion& b) { return !(b < a); }

}  // namespace start
