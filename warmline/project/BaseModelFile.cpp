#include "warmline/project/BaseModelFile.h"

#include "common/files/FileHelpers.h"
#include "model/base/BaseModelArchiver.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/ProjectFolders.h"

namespace wl {

CString BaseModelFile(const ProjectEntry& project) {
    CString folder;
    return GetFileFolder(project.projectPath, folder) + L"Модель.xml";
}

std::unique_ptr<BaseModel::CBaseModel> ReadBaseModel(const CString& file,
                                                     const BaseModel::BaseModelConfig& config) {
    auto model = std::make_unique<BaseModel::CBaseModel>(config);
    if (cmnCommonFuncs::IsFileExist(file) &&
        !BaseModel::CBaseModelArchiver(file.GetString(), *model).Load())
        return nullptr;
    return model;
}

}  // namespace wl
