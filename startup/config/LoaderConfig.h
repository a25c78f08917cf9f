#pragma once
// The loader's configuration: the CAD releases it supports, the modules to load, the
// addresses and registry paths, from the ".dat" file beside the program; and the
// interface texts of the ".lng" file.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "startup/config/LanguagePack.h"

struct CCadRelease {
    int year = 0;
    CString yearCode;
    CString kestDir;
    bool writeLocation = false;
    bool langParam = false;
};

// One value of the CAD program's /product switch.
struct CProductCode {
    int year = 0;
    CString productId;
    CString switchValue;
    CString description;
};

class CLoaderConfig {
public:
    CLoaderConfig();

    // False, after telling the user, when the file cannot be read or is not well-formed.
    bool Load();
    bool LoadLanguages();

    bool FindRelease(int year, CCadRelease& release) const;
    bool FindReleaseByCode(const CString& code, CCadRelease& release) const;
    CString GetSupportUrl(const CString& language) const;
    // The /product value of the year's row with that product id.
    bool FindProductSwitch(int year, const CString& productId, CString& value) const;

    std::vector<CCadRelease> releases;
    std::vector<CString> arxFiles;
    std::vector<CString> switches;
    CString updateFileUrl;
    std::map<CString, CString> supportUrls;
    CString phone;
    CString email;
    CString verb;
    CString caption;
    CString acadRegPath;
    CString dllName;
    CString regKey;
    std::map<int, std::vector<CProductCode>> productCodes;
    CLanguagePack languages;

private:
    void FillProductCodes();
};
