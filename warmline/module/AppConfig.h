#pragma once
// The plug-in's configuration: the options, with the holders of the data folder's
// configuration and catalogue files to come beside them.

#include "model/base/BaseModelConfig.h"
#include "warmline/options/Options.h"

namespace wl {

class CAppConfig {
public:
    COptions& GetOptions() { return m_options; }

    // Builds what the configuration holds, before anything is read: the options get their
    // defaults.
    void CreateHolders();
    // Reads the data folder's files, each with its entry in the log; an options file that
    // cannot be read is written anew with the defaults.
    void LoadAll();
    // Writes the options to the data folder; false, with the failure printed and logged,
    // when they could not be written.
    bool SaveOptions();
    // Stand-ins until the configuration's own land (AppConfigPending.cpp): the whole options
    // into "Настройки.xml" of the folder, the data folder's when it is empty; project options
    // not read yet; model holders not loaded yet.
    bool SaveOptionsAs(const CString& folder);
    bool LoadProjectOptions();
    BaseModel::BaseModelConfig& GetBaseModelConfig() { return m_baseModelConfig; }

private:
    COptions m_options;
    BaseModel::BaseModelConfig m_baseModelConfig;
};

}  // namespace wl
