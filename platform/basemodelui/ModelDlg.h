#pragma once
// The connection scheme of a base model as the plug-in's connection dialogs use it: the
// model's consumers or its sources, one row each, of which the user picks one. It shows the
// model and changes nothing in it.

#include "model/base/BaseModel.h"
#include "model/base/BaseModelConfig.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Wnd.h"

namespace wl::BaseModel {

// Lists the sources when `sourceId` is given, else the consumers. 1 when the user confirmed:
// the out-id then holds the id of the picked row, or stays as it was when none is picked;
// on Cancel it stays as it was. Without either out-id the consumers are only shown.
int ShowModelDlg(CBaseModel* model, BaseModelConfig& config, const CString& title, CWnd* parent,
                 LONG* consumerId, LONG* sourceId);

}  // namespace wl::BaseModel
