#pragma once
// What the cellar module asks of the plug-in: the template holders, the default template
// name and the data of one cellar. The drawing's holder and the cellars' data come with the
// drawing sessions; until then there are none.

#include "dezudi/DezudiHost.h"

namespace wl {

class CDezudiInformer : public dezudi::IDezudiInit {
public:
    virtual ~CDezudiInformer() = default;

    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override;
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override { return nullptr; }
    dezudi::IDezudiInterface* GetDezudiInterface(const CString& /*key*/) override {
        return nullptr;
    }
    // The cellar template of underground laying.
    CString GetDefaultTemplateName() override;
    void ReleaseDezudiInterface(const CString& /*key*/) override {}
};

}  // namespace wl
