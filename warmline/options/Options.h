#pragma once
// The settings of the main plug-in: every option bound to a program-wide variable, in groups
// by key, with the layer configurations their graphic records refer to, and the options file
// in the data folder.

#include <map>
#include <memory>

#include "options/layers/LayerOptConfig.h"
#include "options/map/OptionMap.h"
#include "platform/base/strings/CString.h"

class CMarkup;

namespace wl {

class COptions {
public:
    COptions();
    ~COptions();
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    // Gives every option its default (the few that keep their initial value aside), puts
    // the groups and the four layer configurations of the plug-in in place and points the
    // options file at the data folder.
    void BuildSchema();

    // Reads the file into the bound variables, then gives every graphic record a shared
    // configuration of its layer, making the missing ones. An empty path means the options
    // file. True when the file was read.
    bool Load(const CString& path, bool withLayers);
    // Reads the file only. False, nothing changed, before the schema is built, for a file
    // that cannot be read and for one without the root "options".
    bool LoadXml(const CString& path, bool withLayers);

    // Replaces the document's content with the options and the layer table.
    void ToXml(CMarkup& document) const;
    // Writes through a temporary file, so a failed write leaves the old file whole. False
    // when nothing was written; `error`, when given, then says why.
    bool Save(const CString& path, CString* error = nullptr) const;
    bool SaveXml(const CString& path, CString* error = nullptr) const;

    // Runs the dialog of every group's options and the layers; its result.
    int ShowAdvancedDlg();

    // The options file the schema build chose; empty before it.
    const CString& GetPath() const;
    const std::map<CString, COptionMap>& GetGroups() const;
    CLayerOptMap& GetLayers();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Says on the command line that the options could not be saved into the file; the text
// without its leading line break, for a log.
CString ReportOptionsSaveFailure(const CString& path);

}  // namespace wl
