/*
 * Calls the task and error interfaces by their position in the table of methods and checks that
 * each position reaches the intended method. The double's call log shows which setter ran, and the
 * returned values identify the getters. The fixture registers the classes and names a script file
 * that tells the double how a calculation ends, so a test has to write that file before it calls
 * Execute. The last test stands apart and covers how a thread joins and leaves a COM threading
 * model.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/com/Apartment.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace {

using namespace ZuluComNetOcx;
using kest::testing::ZuluNetRegistration;

// The double's network and task classes in a registry of the test's own.
class TaskInterfaces : public ::testing::Test {
protected:
    TaskInterfaces() {
        // One library serves both task classes, so each class id is registered with the same path.
        const std::wstring library =
            platform::Utf8ToWide(kest::testing::ComServerRegistry::BuiltFile("ZuluNetDouble.so"));
        m_registry.Register(CLSID_ZCNHydroTask, library);
        m_registry.Register(CLSID_ZCNTermoTask, library);
    }

    // Takes the function at `index` from the object's table of methods and casts it to `Function`.
    // Nothing checks the cast: the caller must spell out the exact signature, with the object as
    // first parameter. An interface's own methods start at 7, after three of IUnknown and four of
    // IDispatch.
    template <class Function>
    static Function Slot(IUnknown* object, int index) {
        return reinterpret_cast<Function>((*reinterpret_cast<void***>(object))[index]);
    }

    ZuluNetRegistration m_registry{CLSID_ZCNNetwork};
    // Must stay above m_script, whose initializer uses this folder's path; members are constructed
    // in the order of declaration.
    kest::testing::TempFolder m_folder;
    // Until a test writes the file, the double finds no script there and calculates without
    // reports.
    kest::testing::ScopedEnv m_script{"KEST_ZULU_DOUBLE_SCRIPT",
                                      (m_folder.Path() / "script.txt").string()};
};

TEST_F(TaskInterfaces, HydroTaskMethodsSitInTheirSlots) {
    IZCNHydroTaskPtr task;
    ASSERT_EQ(task.CreateInstance(CLSID_ZCNHydroTask), S_OK);
    IZCNNetworkPtr network;
    ASSERT_EQ(network.CreateInstance(CLSID_ZCNNetwork), S_OK);
    m_registry.ResetLog();
    Slot<HRESULT (*)(IZCNHydroTask*, IZCNNetwork*)>(task, 9)(task, network);
    IZCNNetwork* back = nullptr;
    Slot<HRESULT (*)(IZCNHydroTask*, IZCNNetwork**)>(task, 8)(task, &back);
    EXPECT_EQ(back, network.GetInterfacePtr());
    // The getter added a reference for its caller, apart from the one the task keeps.
    back->Release();
    Slot<HRESULT (*)(IZCNHydroTask*, short)>(task, 21)(task, 1);
    VARIANT_BOOL done = VARIANT_FALSE;
    Slot<HRESULT (*)(IZCNHydroTask*, LONG, VARIANT_BOOL*)>(task, 23)(task, 7, &done);
    Slot<HRESULT (*)(IZCNHydroTask*, LONG, LONG, VARIANT_BOOL*)>(task, 16)(task, 2, 1, &done);
    IZCNErrors* errors = nullptr;
    // GetErrors writes no log line, so the slot is checked by its result and is absent from the
    // expected log.
    ASSERT_EQ(Slot<HRESULT (*)(IZCNHydroTask*, IZCNErrors**)>(task, 17)(task, &errors), S_OK);
    errors->Release();
    EXPECT_EQ(m_registry.Log(),
              L"PutNetwork\nGetNetwork\nSetPoverkaFixed 1\nSetStartID 7\nExecute 2 1\n");
}

TEST_F(TaskInterfaces, TermoTaskSettingsSitInTheirSlots) {
    IZCNTermoTaskPtr task;
    ASSERT_EQ(task.CreateInstance(CLSID_ZCNTermoTask), S_OK);
    m_registry.ResetLog();
    using Flag = HRESULT (*)(IZCNTermoTask*, short);
    using Number = HRESULT (*)(IZCNTermoTask*, LONG);
    // A wrong index may land on another setter with the same signature and still succeed. The
    // method name in the log is what tells them apart.
    Slot<Flag>(task, 19)(task, 1);
    Slot<Flag>(task, 21)(task, 0);
    Slot<Flag>(task, 23)(task, 1);
    Slot<Flag>(task, 25)(task, 0);
    Slot<Number>(task, 27)(task, 3);
    Slot<Number>(task, 29)(task, 4);
    Slot<Flag>(task, 31)(task, 1);
    Slot<Flag>(task, 37)(task, 1);
    Slot<HRESULT (*)(IZCNTermoTask*, double)>(task, 43)(task, 2.5);
    VARIANT_BOOL done = VARIANT_FALSE;
    Slot<HRESULT (*)(IZCNTermoTask*, LONG, VARIANT_BOOL*)>(task, 45)(task, 8, &done);
    EXPECT_EQ(m_registry.Log(),
              L"SetNalUseGVS 1\nSetPovUseFromNal 0\nSetNalUseLeaks 1\nSetPovUseLeaks 0\n"
              L"SetNalTermoLoss 3\nSetPovTermoLoss 4\nSetNalUseSoplo 1\nSetPovCalcRo 1\n"
              L"SetMaxGot 2.5\nSetStartID 8\n");
}

TEST_F(TaskInterfaces, ErrorsAreReadThroughTheirSlots) {
    // The fields are code, element, number, value and name; the name may contain a blank, and the
    // second report has none. The temporary stream closes at the end of the statement, so the file
    // is complete before Execute reads it.
    std::ofstream(m_folder.Path() / "script.txt") << "error 604 12 3 1.25 Узел 1\nerror 2 5 0 0\n";
    IZCNTermoTaskPtr task;
    ASSERT_EQ(task.CreateInstance(CLSID_ZCNTermoTask), S_OK);
    task->Execute(1, 1);
    const IZCNErrorsPtr errors = task->GetErrors();
    LONG count = 0;
    Slot<HRESULT (*)(IZCNErrors*, LONG*)>(errors, 8)(errors, &count);
    EXPECT_EQ(count, 2);
    IZCNError* first = nullptr;
    ASSERT_EQ(Slot<HRESULT (*)(IZCNErrors*, LONG, IZCNError**)>(errors, 7)(errors, 0, &first),
              S_OK);
    // The false means the pointer takes over the reference that the getter returned, without
    // adding another.
    const IZCNErrorPtr error(first, false);
    LONG code = 0, element = 0, number = 0;
    Slot<HRESULT (*)(IZCNError*, LONG*)>(error, 7)(error, &code);
    Slot<HRESULT (*)(IZCNError*, LONG*)>(error, 8)(error, &element);
    Slot<HRESULT (*)(IZCNError*, LONG*)>(error, 9)(error, &number);
    BSTR name = nullptr;
    Slot<HRESULT (*)(IZCNError*, BSTR*)>(error, 10)(error, &name);
    double value = 0.0;
    Slot<HRESULT (*)(IZCNError*, double*)>(error, 11)(error, &value);
    EXPECT_EQ(code, 604);
    EXPECT_EQ(element, 12);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(std::wstring(name), L"Узел 1");
    EXPECT_EQ(value, 1.25);
    // The getter allocated this string for the caller, who must free it.
    SysFreeString(name);
    try {
        // Indexes start at 0, so with two reports 2 is the first one out of range.
        errors->GetItem(2);
        FAIL();
    } catch (const _com_error& failure) {
        EXPECT_EQ(failure.Error(), E_INVALIDARG);
        EXPECT_TRUE(failure.GUID() == __uuidof(IZCNErrors));
    }
}

TEST_F(TaskInterfaces, AFailingCalculationNamesTheTaskInterface) {
    std::ofstream(m_folder.Path() / "script.txt") << "fail\n";
    IZCNHydroTaskPtr task;
    ASSERT_EQ(task.CreateInstance(CLSID_ZCNHydroTask), S_OK);
    try {
        task->Execute(1, 1);
        FAIL();
    } catch (const _com_error& failure) {
        EXPECT_EQ(failure.Error(), E_FAIL);
        // The error names the interface of the task that failed, although both tasks share the
        // code of Execute.
        EXPECT_TRUE(failure.GUID() == __uuidof(IZCNHydroTask));
    }
}

// The first join gives S_OK and a repeated one S_FALSE, and both count. The refused request for
// another model does not count, so two leaves are enough. After the first leave the thread is
// still in the old model; after the second it may choose a new one.
TEST(Apartment, ThreadsJoinOneModelAndLeaveAsOftenAsTheyJoined) {
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    CoUninitialize();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    CoUninitialize();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    CoUninitialize();
}

}  // namespace
