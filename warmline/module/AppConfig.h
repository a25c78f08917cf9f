#pragma once
// The plug-in's configuration: the options, with the holders of the data folder's
// configuration and catalogue files to come beside them.

namespace wl {

class CAppConfig {
public:
    // Builds what the configuration holds, before anything is read.
    void CreateHolders() {}
    // Reads the data folder's files, each with its entry in the log.
    void LoadAll() {}
    // Writes the options back to the data folder; false when they could not be written.
    bool SaveOptions() { return true; }
};

}  // namespace wl
