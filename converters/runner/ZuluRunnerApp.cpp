#include "converters/runner/ZuluRunnerApp.h"

#include <vector>

#include "converters/runner/TaskRunner.h"
#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/ZuluObject.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/controls/CommonControls.h"

CZuluRunnerApp::CZuluRunnerApp() : CWinApp(L"ZuluRunner") {}

// A file that cannot be read is left as it is: writing it back empty would lose the
// network the plug-in wrote into it.
BOOL CZuluRunnerApp::InitInstance() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();

    const CString path = m_lpCmdLine;
    std::vector<CStringRecord> objects;
    CStringRecord system;
    const zuluRunner::CHydroObjHolder holder(path);
    if (!holder.Load(objects, system)) {
        AfxMessageBox(L"Ошибка в файле XML!", MB_OK);
        m_exitCode = kFileFailed;
        return FALSE;
    }
    CString error;
    long errorId = -1;
    zuluRunner::CTaskRunner runner(objects);
    if (!runner.Run(system)) {
        error = runner.GetError();
        errorId = runner.GetErrorId();
    }
    system[CString(zuluRunner::CHydroObjHolder::errorKey.c_str())] = error;
    CString id;
    id.Format(L"%d", static_cast<int>(errorId));
    system[zuluRunner::CZuluObject::IDkey] = id;
    if (!holder.Save(objects, system)) {
        AfxMessageBox(
            error.IsEmpty() ? L"Не удалось записать результаты расчета в файл:\t" + path : error,
            MB_OK);
        m_exitCode = kFileFailed;
        return FALSE;
    }
    m_exitCode = error.IsEmpty() ? kCalculated : kErrorWritten;
    return FALSE;
}

int CZuluRunnerApp::ExitInstance() { return m_exitCode; }
