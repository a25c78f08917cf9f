// The dump file shared by the text and the binary filler.
#include <string>

#include "geometry/dump/BaseGeometryFiller.h"
#include "geometry/dump/imp/DumpText.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"

namespace kest::geometry {

// The text is parsed into a local list, which is moved into m_records only after ParseDump has
// accepted it whole. The error text of ReadWholeFile is dropped, so callers see only true or
// false.
bool CBaseGeometryFiller::loadRecords(const wchar_t* path) {
    if (path == nullptr) return false;
    std::string text;
    std::wstring error;
    if (!platform::ReadWholeFile(platform::DiskPath(path), text, error)) return false;
    std::vector<CGeometryRecord> records;
    if (!ParseDump(text, records)) return false;
    m_records = std::move(records);
    return true;
}

// A null path is refused before a DiskPath is built from it.
bool CBaseGeometryFiller::saveRecords(const wchar_t* path) const {
    if (path == nullptr) return false;
    std::wstring error;
    return platform::ReplaceFile(platform::DiskPath(path), FormatDump(m_records), error);
}

}  // namespace kest::geometry
