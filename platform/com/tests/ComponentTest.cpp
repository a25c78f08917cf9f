/*
 * Exercises the network component from class lookup to error reporting, through both the smart
 * pointer and the raw table of methods. A ZuluNetRegistration at the top of a test decides whether
 * the class can be found, and it also gives access to the component's call log and reference
 * count. Tests of null pointers and of error information work without one. Error information is
 * state of the thread, so a test that sets it also takes it back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/com/ZuluComNetOcx.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace {

using kest::testing::ZuluNetRegistration;
using ZuluComNetOcx::CLSID_ZCNNetwork;
using ZuluComNetOcx::IZCNNetwork;
using ZuluComNetOcx::IZCNNetworkPtr;

COleVariant Name(const wchar_t* text) { return COleVariant(text); }

TEST(Component, UnregisteredClassIsReported) {
    const ZuluNetRegistration registry(CLSID_ZCNNetwork, false);
    // Starts as a non-null value so that the check below proves the failed call cleared it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(
        CoCreateInstance(CLSID_ZCNNetwork, nullptr, CLSCTX_ALL, __uuidof(IZCNNetwork), &object),
        REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    IZCNNetworkPtr network;
    EXPECT_EQ(network.CreateInstance(CLSID_ZCNNetwork), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(network);
}

TEST(Component, MissingLibraryAndMissingEntryAreReported) {
    const ZuluNetRegistration registry(CLSID_ZCNNetwork);
    const CLSID elsewhere{
        0x12507503, 0x11DD, 0x4DDC, {0xAF, 0xDA, 0x30, 0x07, 0xDB, 0x02, 0x5F, 0x4D}};
    // The class is registered but its path leads to no library, so the lookup succeeds and the
    // loading fails, which has a code of its own.
    const std::wstring path = (registry.Folder() / "none.so").wstring();
    registry.Register(elsewhere, path);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(elsewhere, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
              CO_E_DLLNOTFOUND);
    // This class is registered with an in-process library, and a request for a local server alone
    // must not fall back to it.
    EXPECT_EQ(
        CoCreateInstance(CLSID_ZCNNetwork, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object),
        REGDB_E_CLASSNOTREG);
}

TEST(Component, CreatesThroughTheRegistryAndCountsReferences) {
    const ZuluNetRegistration registry(CLSID_ZCNNetwork);
    // The count covers every live object of the library, so the test compares with this starting
    // value and not with zero.
    const long before = registry.References();
    {
        IZCNNetworkPtr network;
        ASSERT_EQ(network.CreateInstance(CLSID_ZCNNetwork), S_OK);
        EXPECT_EQ(OleRun(network), S_OK);
        // Exactly one more: neither the class factory used on the way nor OleRun may leave a
        // reference behind.
        EXPECT_EQ(registry.References(), before + 1);
        {
            const IZCNNetworkPtr copy = network;
            EXPECT_EQ(registry.References(), before + 2);
        }
        EXPECT_EQ(registry.References(), before + 1);
        IUnknown* unknown = nullptr;
        ASSERT_EQ(network->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
        // QueryInterface added a reference for the caller. Without this release the final count
        // would stay above the starting value.
        unknown->Release();
        void* none = nullptr;
        EXPECT_EQ(network->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
    }
    EXPECT_EQ(registry.References(), before);
}

// A class resolved once is kept per registry store: another store need not serve it.
TEST(Component, AClassServedInOneRegistryIsNotServedByAnother) {
    // The second pass repeats a lookup that has already succeeded once. The third must fail
    // although the same process has resolved the class twice by then.
    for (const bool registered : {true, true, false}) {
        const ZuluNetRegistration registry(CLSID_ZCNNetwork, registered);
        IZCNNetworkPtr network;
        EXPECT_EQ(network.CreateInstance(CLSID_ZCNNetwork),
                  registered ? S_OK : REGDB_E_CLASSNOTREG);
    }
}

TEST(Component, NullPointerRaisesEPointer) {
    IZCNNetworkPtr network;
    try {
        // The arrow operator of the empty pointer throws before any method is reached.
        network->InitNetwork(1);
        FAIL();
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_POINTER);
    }
}

TEST(Component, MethodsSitInTheirSlots) {
    const ZuluNetRegistration registry(CLSID_ZCNNetwork);
    IZCNNetworkPtr network;
    ASSERT_EQ(network.CreateInstance(CLSID_ZCNNetwork), S_OK);
    // The first word of a COM object points to its table of methods. Slots 0 to 2 belong to
    // IUnknown and 3 to 6 to IDispatch, so the interface's own methods start at 7. Calling by
    // index pins the binary layout, which a call by name would not notice changing.
    void** table = *reinterpret_cast<void***>(network.GetInterfacePtr());
    // Drops whatever creation logged, so that the expected text holds just the four calls below.
    registry.ResetLog();
    VARIANT_BOOL initialised = VARIANT_FALSE;
    reinterpret_cast<HRESULT (*)(IZCNNetwork*, LONG, VARIANT_BOOL*)>(table[9])(network, 2,
                                                                               &initialised);
    VARIANT_BOOL created = VARIANT_FALSE;
    reinterpret_cast<HRESULT (*)(IZCNNetwork*, LONG, LONG, LONG, LONG, LONG, double,
                                 VARIANT_BOOL*)>(table[12])(network, 4, 6, 1, 2, 3, 12.5, &created);
    EXPECT_EQ(created, VARIANT_TRUE);
    const COleVariant name = Name(L"L");
    const COleVariant value(2.0);
    VARIANT_BOOL done = VARIANT_FALSE;
    reinterpret_cast<HRESULT (*)(IZCNNetwork*, LONG, VARIANT, VARIANT, VARIANT_BOOL*)>(table[13])(
        network, 4, name, value, &done);
    COleVariant read;
    reinterpret_cast<HRESULT (*)(IZCNNetwork*, LONG, VARIANT, VARIANT*)>(table[14])(network, 4,
                                                                                    name, &read);
    EXPECT_TRUE(read == value);
    // A string argument is logged as its type and text, 8:L for VT_BSTR, and the real value as its
    // type alone, 5 for VT_R8.
    EXPECT_EQ(registry.Log(),
              L"InitNetwork 2\nCreateNetObject 4 6 1 2 3 12.500000\nSetFieldValue 4 8:L 5\n"
              L"GetFieldValue 4 8:L\n");
}

TEST(Component, FailureCarriesTheComponentsErrorInformation) {
    const ZuluNetRegistration registry(CLSID_ZCNNetwork);
    IZCNNetworkPtr network;
    ASSERT_EQ(network.CreateInstance(CLSID_ZCNNetwork), S_OK);
    try {
        // No object 99 was created, so the component refuses, and the wrapper turns the failure
        // and its error information into an exception.
        network->GetFieldValue(99, Name(L"L"));
        FAIL();
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_INVALIDARG);
        EXPECT_EQ(error.Description(), CString(L"no object 99"));
        EXPECT_EQ(error.Source(), CString(L"ZuluNetDouble"));
        EXPECT_TRUE(error.GUID() == __uuidof(IZCNNetwork));
        const _com_error copy = error;
        // ErrorInfo hands out a reference of its own, even from a copied error, and the caller
        // must release it.
        IErrorInfo* info = copy.ErrorInfo();
        ASSERT_NE(info, nullptr);
        info->Release();
    }
    IErrorInfo* left = nullptr;
    // Raising the exception took the information off the thread. S_FALSE means that none is left
    // for a later failure to pick up by mistake.
    EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);
}

TEST(Component, ErrorInformationBelongsToItsThread) {
    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(CreateErrorInfo(&create), S_OK);
    IErrorInfo* info = nullptr;
    ASSERT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)), S_OK);
    create->Release();
    SetErrorInfo(0, info);
    // The thread keeps its own reference after SetErrorInfo, so the local one can go.
    info->Release();
    std::thread([] {
        IErrorInfo* other = nullptr;
        EXPECT_EQ(GetErrorInfo(0, &other), S_FALSE);
    }).join();
    IErrorInfo* mine = nullptr;
    // The other thread's read has not consumed this thread's information. This read does, and
    // passes the reference to the caller.
    EXPECT_EQ(GetErrorInfo(0, &mine), S_OK);
    ASSERT_NE(mine, nullptr);
    mine->Release();
}

TEST(Component, WithoutErrorSupportOnlyTheCodeIsRaised) {
    try {
        // With no object to ask for error information, the exception carries the code and an empty
        // description.
        _com_issue_errorex(E_FAIL, nullptr, IID_IUnknown);
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_FAIL);
        EXPECT_EQ(error.ErrorInfo(), nullptr);
        EXPECT_EQ(error.Description(), CString());
    }
}

}  // namespace
