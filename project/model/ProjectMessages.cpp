#include "project/model/ProjectMessages.h"

#include <array>

#include "project/model/LanguageTable.h"

namespace kest::project {

CString MsgProjectReadFailed;
CString MsgProjectTagMissing;
CString MsgProjectSaveFailed;
CString MsgProjectRenameFailed;
CString MsgProjectExists;
CString MsgProjectNotFoundForRename;
CString MsgProjectNotFoundForDelete;
CString MsgFilterExists;
CString MsgFilterNotFound;
CString MsgEmptyFilterName;
CString MsgEmptyFileName;
CString MsgFileExists;
CString MsgFileNotFound;
CString MsgDeleteFileNotFound;
CString MsgFileRenameError;
CString MsgStampFileNotFound;
CString MsgDescrFileNotFound;
CString MsgSolutionReadFailed;
CString MsgSolutionCorrupted;
CString MsgSolutionCreateFailed;

namespace {

const std::array<LanguageText, 20> kMessages{{
    {&MsgProjectReadFailed, L"Не удалось прочитать проект [%s].",
     L"Unable to read the project file [%s]."},
    {&MsgProjectTagMissing, L"Не удалось прочитать проект [%s]. Не найден тэг ",
     L"Unable to read the project file [%s]. No tag "},
    {&MsgProjectSaveFailed, L"Не удалось сохранить проект [%s].", L"Unable to save project [%s]."},
    {&MsgProjectRenameFailed, L"Не удалось переименовать проекта [%s].",
     L"Unable to rename project [%s]."},
    {&MsgProjectExists, L"Проект [%s] уже существует.", L"Project [%s] already exists."},
    {&MsgProjectNotFoundForRename, L"Проект [%s] не найден и не может быть переименован.",
     L"Unable to rename. Project [%s] not found."},
    {&MsgProjectNotFoundForDelete, L"Проект [%s] не найден и не может быть удален.",
     L"Unable to delete. Project [%s] not found."},
    {&MsgFilterExists, L"Фильтр [%s] уже существует.", L"Filter [%s] already exists."},
    {&MsgFilterNotFound, L"Фильтр [%s] не найден.", L"Filter [%s] not found."},
    {&MsgEmptyFilterName, L"Пустое имя фильтра недопустимо.", L"Empty filter name is invalid."},
    {&MsgEmptyFileName, L"Попытка добавить файл с пустым именем.", L"Empty file name in invalid."},
    {&MsgFileExists, L"Файл [%s] уже существует.", L"File [%s] already exists."},
    {&MsgFileNotFound, L"Файл [%s] не найден.", L"File [%s] not found."},
    {&MsgDeleteFileNotFound, L"Невозможно удалить файл. Файл [%s] не найден.",
     L"Can not delete file. File [%s] was not found."},
    {&MsgFileRenameError, L"Ошибка переименования файла", L"File rename error."},
    {&MsgStampFileNotFound,
     L"Не удалось установить атрибуты штампа, поскольку файл [%s] не найден.",
     L"Failed to set attributes of the stamp because the file [%s] not found."},
    {&MsgDescrFileNotFound, L"Не удалось установить описание, поскольку файл [%s] не найден.",
     L"Failed to set a description because the file [%s] not found."},
    {&MsgSolutionReadFailed, L"Не удалось прочитать файл решения.",
     L"Unable to read solutions file."},
    {&MsgSolutionCorrupted, L"Файл решения поврежден.", L"The solution file is corrupted."},
    {&MsgSolutionCreateFailed, L"Не удалось создать файл решения.",
     L"Failed to create a solution file."},
}};

const bool kRussianAtLoad = ApplyLanguage(kMessages, languagePack::Localization::Russian);

}  // namespace

void InitLanguage(languagePack::Localization::Language language) {
    ApplyLanguage(kMessages, language);
}

CString FormatMessage(const CString& message, const CString& argument) {
    CString text;
    text.Format(message, argument.GetString());
    return text;
}

}  // namespace kest::project
