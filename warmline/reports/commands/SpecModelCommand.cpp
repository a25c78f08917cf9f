/*
 * Checks the project, its attachments folder and the template in turn, then leaves the work to
 * SpecificationCmd. Nothing is copied here: the module is given the template's path and, in the
 * attachments folder, the paths of a data file and a workbook.
 */
#include "warmline/reports/commands/SpecModelCommand.h"

#include "bom/specification/SpecificationCmd.h"
#include "common/files/FileHelpers.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/reports/ReportTemplate.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

constexpr const wchar_t* kTemplateName = L"Изделия.xls";

// The template's name with what follows its first point replaced by "xml".
CString DataFileName(const CString& templateName) {
    // For "Изделия.xls" the point is at index 7, so Left(8) keeps "Изделия." and the result is
    // "Изделия.xml". A name without a point gets one first.
    const int point = templateName.Find(L'.');
    return (point < 0 ? templateName + L"." : templateName.Left(point + 1)) + L"xml";
}

}  // namespace

void SpecModelCommand() {
    // Both guards last through SpecificationCmd. They are destroyed in reverse order, so the layer
    // guard finishes while the document is still locked.
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    const ProjectEntry* project = GetApp()->GetCurrProject();
    if (project == nullptr) {
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
        return;
    }
    CCatalogue& catalogue = GetApp()->GetConfig().GetCatalogue();
    CString folder;
    // The reason is already on the command line.
    if (!GetAttachmentsFolder(project->projectPath, folder)) return;
    const CString templatePath = g_reportsFolder.GetPath() + kTemplateName;
    if (!cmnCommonFuncs::IsFileExist(templatePath)) {
        acutPrintf(L"\nНе удалось открыть файл шаблона %s.", templatePath.GetString());
        return;
    }
    spec::SpecificationCmd(acdbHostApplicationServices()->workingDatabase(), catalogue,
                           folder + DataFileName(kTemplateName), templatePath,
                           folder + kTemplateName, CString(), CString());
}

}  // namespace wl
