#pragma once
// One soil layer of a START export: its level in metres (the set's order), the soil's name
// and code in the soils database and its purpose, base ("Основание") or backfill
// ("Засыпка").

#include <set>

#include "platform/base/strings/CString.h"

namespace start {

inline constexpr const wchar_t* kBasePurpose = L"Основание";
inline constexpr const wchar_t* kFillPurpose = L"Засыпка";

class SoilLevel {
public:
    SoilLevel();
    SoilLevel(double level, const CString& name, const CString& code, const CString& purpose);
    SoilLevel(const SoilLevel&) = default;
    SoilLevel& operator=(const SoilLevel&) = default;
    ~SoilLevel();

    void SetLevel(double level) { m_level = level; }
    double GetLevel() const { return m_level; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetName() const { return m_name; }
    void SetCode(const CString& code) { m_code = code; }
    const CString& GetCode() const { return m_code; }
    void SetPurpose(const CString& purpose) { m_purpose = purpose; }
    const CString& GetPurpose() const { return m_purpose; }
    bool IsBase() const { return m_purpose == kBasePurpose; }

    // By level; a level that is not a number is never less.
    bool operator<(const SoilLevel& other) const { return m_level < other.m_level; }

private:
    double m_level = 0.0;
    CString m_name;
    CString m_code;
    CString m_purpose;
};

using SoilLevels = std::set<SoilLevel>;

}  // namespace start
