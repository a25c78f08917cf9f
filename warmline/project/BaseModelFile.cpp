/*
 * Names the model file of a project, loads a model from a given path and writes one back. Loading
 * and saving both run through an archiver tied to the model, and failures reach the user as
 * command-line text while the caller sees null or false.
 */
#include "warmline/project/BaseModelFile.h"

#include "common/files/FileHelpers.h"
#include "model/base/BaseModelArchiver.h"
#include "platform/ed/CommandLine.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/ProjectFolders.h"

namespace wl {

CString BaseModelFile(const ProjectEntry& project) {
    CString folder;
    // The folder already ends in a backslash, so the name is appended as is: C:\Net\a.xml gives
    // C:\Net\Модель.xml.
    return GetFileFolder(project.projectPath, folder) + L"Модель.xml";
}

std::unique_ptr<BaseModel::CBaseModel> ReadBaseModel(const CString& file,
                                                     const BaseModel::BaseModelConfig& config) {
    auto model = std::make_unique<BaseModel::CBaseModel>(config);
    if (!cmnCommonFuncs::IsFileExist(file)) return model;
    BaseModel::CBaseModelArchiver archiver(file.GetString(), *model);
    if (archiver.Load()) return model;
    // The commands then find no model, and say only that there is no project.
    acutPrintf(L"\nНе удалось прочитать модель проекта: %s", archiver.GetError().GetString());
    return nullptr;
}

bool WriteBaseModel(const ProjectEntry* project, BaseModel::CBaseModel* model) {
    if (project == nullptr) {
        acutPrintf(L"\nНе удалось получить текущий проект!");
        return false;
    }
    // ReadBaseModel gives null for a file that would not load, so handing that result on leaves
    // the file untouched.
    if (model == nullptr) return false;
    if (!BaseModel::CBaseModelArchiver(BaseModelFile(*project).GetString(), *model).Save()) {
        acutPrintf(L"\nНе удалось сохранить модель!");
        return false;
    }
    return true;
}

}  // namespace wl
