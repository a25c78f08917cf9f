#pragma once
// The plug-in's configuration: the options and every configuration and catalogue holder
// read from the data folder at start-up.

#include <vector>

#include "platform/base/strings/CString.h"
// Every user of the configuration reads the options.
#include "warmline/options/Options.h"

class CCatalogue;
class CSpecConfigHolder;
class CDeviceConstructHolder;

namespace tracing {
class CSystemRulesHolder;
class CCalcParamHolder;
}  // namespace tracing

namespace dezudi {
class CDezudiTemplateHolder;
}

namespace wl::BaseModel {
struct BaseModelConfig;
}

namespace wl {

class CIntersectOptXML;
class CMinDistHolder;
class CDistConfigHolder;
class CTraceCutProjectHolder;
class CTraceCutProjectList;
struct CClimatDocument;
struct CLayingRules;
class CAppConfigImpl;

class CAppConfig {
public:
    CAppConfig();
    // Takes the cellar module's factory back before anything it hands out is gone.
    ~CAppConfig();
    CAppConfig(const CAppConfig&) = delete;
    CAppConfig& operator=(const CAppConfig&) = delete;

    COptions& GetOptions();
    CCatalogue& GetCatalogue();
    const CCatalogue& GetCatalogue() const;
    // The holders are null before CreateHolders.
    CSpecConfigHolder* GetSpecConfigHolder();
    CDeviceConstructHolder* GetDeviceConstructHolder();
    const CDeviceConstructHolder* GetDeviceConstructHolder() const;
    tracing::CSystemRulesHolder* GetSystemRulesHolder();
    CIntersectOptXML* GetIntersectOptXML();
    const CIntersectOptXML* GetIntersectOptXML() const;
    CMinDistHolder* GetMinDistHolder();
    CDistConfigHolder* GetDistConfigHolder();
    tracing::CCalcParamHolder& GetCalcParamHolder();
    std::vector<CClimatDocument>& GetClimateList();
    dezudi::CDezudiTemplateHolder& GetDezudiTemplateHolder();
    BaseModel::BaseModelConfig& GetBaseModelConfig();
    const BaseModel::BaseModelConfig& GetBaseModelConfig() const;
    CTraceCutProjectHolder& GetTraceCutTemplates();
    const CTraceCutProjectHolder& GetTraceCutTemplates() const;
    CTraceCutProjectList& GetTraceCutProjects();
    CLayingRules& GetLayingRules();

    // Gives the options their defaults and creates the holders; those with a file of their
    // own keep the default path, as the options file is read only later.
    void CreateHolders();
    // Reads the options file, then every file of the data folder, each with its entry in
    // the log. An options file that cannot be read is kept beside as "Настройки.xml.bak"
    // and written anew with the defaults. False when a file the rest depends on stopped the
    // load.
    bool LoadAll();
    // Writes the options to the data folder; false, with the failure printed and logged,
    // when they could not be written.
    bool SaveOptions();
    // The data folder's options, then those of the working drawing's project over them.
    bool LoadProjectOptions();
    // Into an existing folder only what differs from the data folder's options; otherwise
    // the whole options into the data folder. The result of the save.
    bool SaveOptionsAs(const CString& folder);

private:
    CAppConfigImpl* m_impl;
};

}  // namespace wl
