#pragma once
// A host for whole-cellar tests: the two template holders, a scripted data source for one
// cellar key, and a record of what the cellar asked for. The module's drawing node is known
// while it lives, as it is while the module is loaded.

#include <vector>

#include "dezudi/DezudiEntry.h"
#include "dezudi/templates/DwgSerialize.h"
#include "dezudi/tests/ScriptedDataSource.h"

namespace dezuditest {

struct HostDouble : dezudi::IDezudiInit {
    dezudi::CDezudiTemplateHolder file;
    dezudi::CDezudiTemplateHolder drawing;
    ScriptedInterface data;
    CString key;
    std::vector<CString> released;

    HostDouble() {
        dezudi::InitDezudiDLL(this);
        dezudi::CDezudiDwgNode::rxInit();
    }
    ~HostDouble() {
        deleteAcRxClass(dezudi::CDezudiDwgNode::desc());
        dezudi::InitDezudiDLL(nullptr);
    }
    HostDouble(const HostDouble&) = delete;
    HostDouble& operator=(const HostDouble&) = delete;

    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override { return &file; }
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override { return &drawing; }
    dezudi::IDezudiInterface* GetDezudiInterface(const CString& asked) override {
        return asked == key ? &data : nullptr;
    }
    CString GetDefaultTemplateName() override { return CString(); }
    void ReleaseDezudiInterface(const CString& asked) override { released.push_back(asked); }
};

}  // namespace dezuditest
