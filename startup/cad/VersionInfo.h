#pragma once
// The installed product's version, from the version record of its module.

#include "platform/base/strings/CString.h"
#include "startup/config/LoaderConfig.h"

struct CVersionInfo {
    CString version;  // "major.minor.build.revision"
    CString specialBuild;
    CLanguagePack* languages = nullptr;
};

namespace startup {

// The file's version text and special-build text; both stay empty without a record.
void ReadFileVersion(const CString& file, CString& version, CString& specialBuild);
// From the module named by the configuration in the folder of the 2020 release.
void ReadProductVersion(const CLoaderConfig& config, CVersionInfo& info);

}  // namespace startup
