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
    // Temporary until the configuration's own versions land: the whole options to the data
    // folder, whatever the folder; the data folder's options again; empty model holders.
    bool SaveOptionsAs(const CString& /*folder*/) { return SaveOptions(); }
    bool LoadProjectOptions() { return m_options.Load(L"", false); }
    BaseModel::BaseModelConfig& GetBaseModelConfig() { return m_baseModelConfig; }

private:
    COptions m_options;
    BaseModel::BaseModelConfig m_baseModelConfig;
};

}  // namespace wl
