#pragma once
// The templates of a base model configuration as the plug-in's source data command edits
// them: the net templates, one row each, of which the user may delete the picked one.

#include "model/base/BaseModelConfig.h"
#include "platform/ui/windows/Wnd.h"

namespace wl::BaseModel {

// Edits `config` in place; 1 when the user confirmed, 0 on Cancel (the caller hands a copy).
int ShowTemplateDlg(BaseModelConfig& config, CWnd* parent);

}  // namespace wl::BaseModel
