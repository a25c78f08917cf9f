/*
 * Traces the drawing's networks, builds calculation models from them and hands these to the START
 * dialog or to a PXF file. Export checks for a project and picks the branch. The START branch
 * builds one model per network, loads the ground layers, lets the dialog work on both and then
 * saves the layers. The PXF branch fills a single model for all networks before it asks for a file
 * name. Each branch ends early, without writing its result, when a step it depends on fails or the
 * user cancels.
 */
#include "warmline/exports/commands/CalcExporter.h"

#include <cstddef>
#include <memory>

#include "common/files/FileHelpers.h"
#include "converters/pxf/Model.h"
#include "converters/pxf/Serializer.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/ed/CommandLine.h"
#include "warmline/exports/grounds/GroundsConnection.h"
#include "warmline/exports/grounds/GroundsFile.h"
#include "warmline/exports/pxf/LeftOutBends.h"
#include "warmline/exports/pxf/PxfModelBuilder.h"
#include "warmline/exports/start/StartModelBuilder.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/project/ProjectEntry.h"

namespace wl {

namespace {

constexpr const wchar_t* kCancelled = L"\nКоманда прервана пользователем.";

// The models of one export: the body owns them however it ends.
struct OwnedModels {
    OwnedModels() = default;
    // A copy would hold the same raw pointers, and each model would be deleted twice.
    OwnedModels(const OwnedModels&) = delete;
    OwnedModels& operator=(const OwnedModels&) = delete;
    ~OwnedModels() {
        for (const auto& [network, model] : models) delete model;
    }

    start::NetworkModels models;
};

// Checks the project again although Export has done so, because LoadGrounds and SaveGrounds are
// public and can be called without it.
bool GroundsFile(CString& path) {
    const ProjectEntry* project = GetApp()->GetCurrProject();
    if (project == nullptr) return false;
    path = GroundsFilePath(project->projectPath);
    return true;
}

// A grounds file that is there but could not be read is kept beside before the layers of the
// dialog are written over it; false when it could not be, and it is to be left as it is.
bool KeepUnreadGrounds() {
    CString path;
    // Without a project there is no file to protect, so nothing stands in the way.
    if (!GroundsFile(path)) return true;
    CString kept;
    switch (cmnCommonFuncs::KeepBeside(path, kept)) {
        case cmnCommonFuncs::KeptBeside::kKept:
            acutPrintf(L"\nФайл настроек грунтов \"%s\" сохранен как \"%s\".", path.GetString(),
                       kept.GetString());
            return true;
        case cmnCommonFuncs::KeptBeside::kNotKept:
            acutPrintf(
                L"\nФайл настроек грунтов \"%s\" не удалось сохранить как \"%s\": он "
                L"оставлен как есть, настройки грунтов не будут записаны.",
                path.GetString(), kept.GetString());
            return false;
        case cmnCommonFuncs::KeptBeside::kNothingThere:
            // There was no file, the usual case before the first save, so the layers may be
            // written.
            break;
    }
    return true;
}

}  // namespace

void CCalcExporter::Export(int kind) {
    if (GetApp()->GetCurrProject() == nullptr) {
        acutPrintf(L"\nНет активного проекта для выполнения экспорта!");
        return;
    }
    if (kind == kStart)
        ExportStart();
    else if (kind == kPxf)
        ExportPxf();
}

void CCalcExporter::ExportStart() {
    // Declared before the models, so it outlives them: locals are destroyed in reverse order.
    CPlanModel plan;
    OwnedModels owned;
    if (!BuildStartModels(plan, owned.models) || owned.models.empty()) return;
    start::SoilLevels grounds;
    // Turns false when an unreadable file could not be copied aside. The dialog still opens then,
    // but the layers are not saved over that file.
    bool groundsWritable = true;
    if (!LoadGrounds(grounds)) {
        acutPrintf(L"\nНе удалось загрузить или отсутствуют настройки грунтов.");
        groundsWritable = KeepUnreadGrounds();
    }
    CString connection;
    GetGroundsConnection(connection);
    const CString& database = OptionValue<CString>(L"exp-opt", L"start-gdb-path");
    // The database path is checked before the dialog opens, since the connect string made above
    // names the same file.
    if (database.IsEmpty()) {
        acutPrintf(L"\nВ настройках программы не задан путь к базе данных грунтов СТАРТ!");
        return;
    }
    if (!cmnCommonFuncs::IsFileExist(database)) {
        acutPrintf(L"\nНе удалось найти базу данных грунтов СТАРТ по заданному в настройках пути!");
        return;
    }
    // The dialog gets the layers by reference, and that same set is what is saved below. After a
    // cancel the function returns first, so the file keeps its old layers.
    if (!start::ShowSTARTExpDlg(&owned.models, grounds, connection,
                                OptionValue<CString>(L"exp-opt", L"start-gdb-table"))) {
        acutPrintf(kCancelled);
        return;
    }
    if (groundsWritable && !SaveGrounds(grounds))
        acutPrintf(L"\nНе удалось сохранить настройки грунтов!");
    acutPrintf(L"\nЭкспорт в СТАРТ успешно завершен!");
}

void CCalcExporter::ExportPxf() {
    pxf::CPXFModel model;
    std::size_t leftOutBends = 0;
    // The model is filled before the file dialog, so a failed tracing ends the command without
    // asking for a name.
    if (!FillPxfModel(model, leftOutBends)) return;
    // FALSE makes it a save dialog; "pxf" is appended to a name typed without an extension.
    CFileDialog chooser(FALSE, L"pxf", L"", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        L"PXF Files (*.pxf)|*.pxf|All Files (*.*)|*.*||", nullptr, 0, TRUE);
    if (chooser.DoModal() != IDOK) {
        acutPrintf(kCancelled);
        return;
    }
    // A file written without some bends gets a message of its own with their number, so it does
    // not pass for a complete export.
    if (!pxf::WriteToPXF(chooser.GetPathName().str(), model))
        acutPrintf(L"\nНе удалось экспортировать в PXF!");
    else if (leftOutBends != 0)
        acutPrintf(L"\nЭкспорт в PXF завершен, но пропущено отводов: %d!",
                   static_cast<int>(leftOutBends));
    else
        acutPrintf(L"\nЭкспорт в PXF успешно завершен!");
}

bool CCalcExporter::LoadGrounds(start::SoilLevels& grounds) {
    CString path;
    // The path is filled first; outside a project the && stops before any file is touched.
    return GroundsFile(path) && LoadGroundsFile(path, grounds);
}

bool CCalcExporter::SaveGrounds(const start::SoilLevels& grounds) {
    CString path;
    return GroundsFile(path) && SaveGroundsFile(path, grounds);
}

// Appends rather than assigns, so the caller should pass an empty string to get the connect string
// alone.
void CCalcExporter::GetGroundsConnection(CString& connection) { connection += GroundsConnection(); }

bool CCalcExporter::GetTracingGraphs(CPlanModel& plan, CTracingModel::Graphs& graphs) {
    CTracingModel tracing;
    if (!GetApp()->TracePlanModel(plan, tracing)) return false;
    // The tracing model is local and about to go, so its graphs are moved out rather than copied.
    graphs = std::move(tracing.GetGraphs());
    return true;
}

// The caller's plan must stay alive throughout, as every builder works with it.
bool CCalcExporter::BuildStartModels(CPlanModel& plan, start::NetworkModels& models) {
    CTracingModel::Graphs graphs;
    if (!GetTracingGraphs(plan, graphs)) return false;
    for (const auto& [network, graph] : graphs) {
        CStartModelBuilder builder(network, plan);
        auto model = std::make_unique<start::CSTARTModel>();
        model->Init();
        // Ownership passes to the map when the build succeeds; otherwise the unique_ptr deletes
        // the model and the network gets no entry.
        if (builder.Build(graph, *model)) models[network] = model.release();
    }
    return true;
}

// On a failed tracing both arguments are left as they came, so the caller sets the count to 0
// beforehand.
bool CCalcExporter::FillPxfModel(pxf::CPXFModel& model, std::size_t& leftOutBends) {
    CPlanModel plan;
    CTracingModel tracing;
    if (!GetApp()->TracePlanModel(plan, tracing)) return false;
    CPxfModelBuilder builder;
    builder.Build(tracing, model);
    // The list is complete only after Build, so it is printed and counted here.
    PrintLeftOutBends(builder.GetLeftOutBends());
    leftOutBends = builder.GetLeftOutBends().size();
    return true;
}

void StartExportCommand() { CCalcExporter().Export(CCalcExporter::kStart); }

void PxfExportCommand() { CCalcExporter().Export(CCalcExporter::kPxf); }

}  // namespace wl
