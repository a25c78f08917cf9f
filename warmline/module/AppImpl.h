#pragma once
// What the application object holds, in the order it is built. The drawing sessions, the
// device register, the editor reactor and the last profile come with their own parts.

#include <memory>

#include "errors/Mishap.h"
#include "model/base/BaseModel.h"
#include "project/ui/explorer/ExplorerDocObserver.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "warmline/module/AppConfig.h"
#include "warmline/module/ProjectEvent.h"
#include "warmline/project/DraftPaletteHolder.h"
#include "warmline/project/ProjectList.h"

namespace wl {

class CAppImpl {
public:
    CAppImpl() = default;
    CAppImpl(const CAppImpl&) = delete;
    CAppImpl& operator=(const CAppImpl&) = delete;
    // The base model goes first; the palettes normally went at unload already.
    virtual ~CAppImpl();

    CProjectList projects;
    std::unique_ptr<kest::project::CProjPaletteSet> paletteSet;
    std::unique_ptr<kest::project::CExplorerPaletteDocReactor> explorerReactor;
    CDraftPaletteHolder navigator;
    CAppConfig config;
    CProjectEvent projectEvent;
    std::unique_ptr<BaseModel::CBaseModel> baseModel;
    // The palettes hold it by reference.
    Mishap::CStandardErrorHandler errorHandler;
};

}  // namespace wl
