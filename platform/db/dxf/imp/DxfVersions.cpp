/*
 * Maps between the DXF version names and the database's version numbers through one table ordered
 * by age. Both lookups rest on that order: one compares an unknown name with the oldest entry, the
 * other walks back from the newest.
 */
#include "platform/db/dxf/imp/DxfVersions.h"

#include <iterator>

namespace platform::db {

namespace {

struct NamedVersion {
    std::string_view name;
    AcDb::AcDbDwgVersion version;
};

// Oldest first.
constexpr NamedVersion kVersions[] = {
    {"AC1009", AcDb::kDHL_1009}, {"AC1012", AcDb::kDHL_1012}, {"AC1014", AcDb::kDHL_1014},
    {"AC1015", AcDb::kDHL_1015}, {"AC1018", AcDb::kDHL_1800}, {"AC1021", AcDb::kDHL_1021},
    {"AC1024", AcDb::kDHL_1024}, {"AC1027", AcDb::kDHL_1027}, {"AC1032", AcDb::kDHL_1032},
};

}  // namespace

// An unlisted "AC1006" sorts below "AC1009" and gives kDHL_1009, while an unlisted "AC1019" gives
// kDHL_CURRENT.
AcDb::AcDbDwgVersion VersionOfName(std::string_view name) {
    for (const NamedVersion& known : kVersions)
        if (name == known.name) return known.version;
    // Names sort as their versions do.
    return name < kVersions[0].name ? AcDb::kDHL_1009 : AcDb::kDHL_CURRENT;
}

const char* VersionName(AcDb::AcDbDwgVersion version) {
    for (auto known = std::rbegin(kVersions); known != std::rend(kVersions); ++known)
        if (known->version <= version) return known->name.data();
    // A version older than the whole table still gets the oldest name.
    return kVersions[0].name.data();
}

bool IsFlatFormCode(int code) {
    return code < 100 || code == 105 || (code >= 140 && code < 150) ||
           (code >= 170 && code < 180) || (code >= 210 && code < 240) || code >= 999;
}

}  // namespace platform::db
