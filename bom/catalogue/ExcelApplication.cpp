/*
 * Finds the class by its program id, creates the object, puts it in the running state and returns
 * its IDispatch, or null when a step fails.
 */
#include "bom/catalogue/ExcelApplication.h"

#include "platform/com/CoCreate.h"

IDispatchPtr StartExcelApplication() {
    CLSID clsid{};
    if (FAILED(CLSIDFromProgID(L"Excel.Application", &clsid))) return nullptr;
    IUnknown* unknown = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown,
                                reinterpret_cast<void**>(&unknown))))
        return nullptr;
    IDispatch* application = nullptr;
    if (FAILED(OleRun(unknown)) ||
        FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&application))))
        application = nullptr;
    unknown->Release();
    // False makes the smart pointer take over the reference QueryInterface gave, without adding
    // another.
    return IDispatchPtr(application, false);
}
