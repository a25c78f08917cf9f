/*
 * Loads a calculation module from the plug-in's folder, gives it the PXF model of the project's
 * networks and shows the results it leaves there. The module, its entry and the project are
 * checked first, so that the costlier tracing starts only when the calculation can be called. Each
 * step that fails prints its reason and ends the run.
 */
#include "warmline/exports/commands/TestPxfCalc.h"

#include "converters/pxf/Model.h"
#include "platform/base/modules/ScopedLibrary.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/acad/AcadFrame.h"
#include "plinth/database/DocLocker.h"
#include "warmline/exports/pxf/LeftOutBends.h"
#include "warmline/exports/pxf/PxfCalcDlg.h"
#include "warmline/exports/pxf/PxfModelBuilder.h"
#include "warmline/module/App.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

using TestPxfCalcFunction = bool (*)(pxf::CPXFModel*);

constexpr const char* kEntry = "TestPXFCalc";

}  // namespace

bool RunTestPxfCalc() {
    const CString path = CString(platform::ModuleFolder(WarmlineInstance())) + L"TestPXFCalc.dll";
    acutPrintf(L"\nПуть к модулю: %s", path.GetString());
    // Stays in scope to the end, because the function pointer found below leads into this module.
    // The model is declared later and so is destroyed first.
    const platform::ScopedLibrary module(path.GetString());
    if (!module.IsLoaded()) {
        acutPrintf(L"\nКомпонент для расчетов не найден!");
        return false;
    }
    const auto calculate = module.Find<TestPxfCalcFunction>(kEntry);
    if (calculate == nullptr) {
        acutPrintf(L"\nКомпонент для экспорта не найден!");
        return false;
    }
    if (GetApp()->GetCurrProject() == nullptr) {
        acutPrintf(L"\nНет активного проекта для построения PXF-модели!");
        return false;
    }
    // Held from before the tracing until the function returns.
    const cmnAcadDB::CDocLocker lock;
    CTracingModel tracing;
    if (!GetApp()->TraceProjectModel(tracing)) {
        acutPrintf(L"\nНе удалось собрать модель сетей!");
        return false;
    }
    pxf::CPXFModel model;
    CPxfModelBuilder builder;
    builder.Build(tracing, model);
    PrintLeftOutBends(builder.GetLeftOutBends());
    if (!calculate(&model)) {
        acutPrintf(L"\nНе удалось провести тестовый расчет PXF-модели!");
        return false;
    }
    acutPrintf(L"\nТестовый расчет PXF-модели успешно завершен!");
    // The dialog copies the results and stays open after the command.
    ShowPxfCalcDlg(model, WarmlineInstance(), acedGetAcadFrame());
    return true;
}

// The result is dropped, as each failure has already been printed.
void TestPxfCalcCommand() { RunTestPxfCalc(); }

}  // namespace wl
