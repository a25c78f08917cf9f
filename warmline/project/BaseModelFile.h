#pragma once
// The base network model of a project: "Модель.xml" beside the project file.

#include <memory>

#include "model/base/BaseModel.h"
#include "platform/base/strings/CString.h"

namespace wl {

struct ProjectEntry;

CString BaseModelFile(const ProjectEntry& project);
// A new model over the configuration, read from the file when it exists: a missing file
// gives an empty model, a damaged one none, the command line telling what is wrong in it.
std::unique_ptr<BaseModel::CBaseModel> ReadBaseModel(const CString& file,
                                                     const BaseModel::BaseModelConfig& config);

// Writes the model beside the project file; without a project or on a failed write the
// command line says so, without a model nothing is written and nothing said.
bool WriteBaseModel(const ProjectEntry* project, BaseModel::CBaseModel* model);

}  // namespace wl
