/*
 * Describes the component's calculation tasks and their error reports as C++ interfaces, with
 * inline wrappers that raise failing result codes. A caller gives a task its network with
 * PutNetwork, adjusts the settings, calls Execute and then reads the reports through GetErrors,
 * IZCNErrors and IZCNError. Both tasks share one base template, which holds their common slots and
 * the failure check. The order of declarations matters throughout: virtual methods fix the table
 * layout, and an interface id must exist before code that uses it.
 */
#pragma once
// The task and error interfaces of the Zulu hydraulic component. Slots the runner never
// calls are declared all the same, since callers reach every method by its place in the
// table. A flag travels as a 16-bit 0 or 1.

#include "platform/com/ZuluComNetOcx.h"

namespace ZuluComNetOcx {

// One report of a calculation.
struct IZCNError : IDispatch {
    // The order and signatures of the raw_ methods are the binary contract. Moving one, or
    // inserting a virtual method between them, would make calls land on a different method.
    virtual HRESULT raw_GetCode(LONG* code) = 0;
    virtual HRESULT raw_GetElemId(LONG* id) = 0;
    virtual HRESULT raw_GetNumber(LONG* number) = 0;
    virtual HRESULT raw_GetName(BSTR* name) = 0;
    virtual HRESULT raw_GetValue(double* value) = 0;

    // The wrappers are not virtual, so they take no slot and may be added or reordered freely.
    LONG GetCode();
    LONG GetElemId();
    LONG GetNumber();
    CString GetName();
    double GetValue();

protected:
    // Protected and not virtual: it adds no slot to the table, and it stops callers from deleting
    // an object they should give up with Release.
    ~IZCNError() = default;
};

}  // namespace ZuluComNetOcx

// The macro specialises a template of another namespace and so must stand at global scope, which
// is why the namespace is closed around it and reopened.
KEST_INTERFACE_ID(ZuluComNetOcx::IZCNError, 0x12507528, 0x11DD, 0x4DDC, 0xAF, 0xDA, 0x30, 0x07,
                  0xDB, 0x02, 0x5F, 0x4D);

namespace ZuluComNetOcx {

// Defines IZCNErrorPtr, which must exist before IZCNErrors below can return it.
_COM_SMARTPTR_TYPEDEF(IZCNError, __uuidof(IZCNError));

// The reports of the last calculation.
struct IZCNErrors : IDispatch {
    virtual HRESULT raw_GetItem(LONG index, IZCNError** error) = 0;
    virtual HRESULT raw_GetCount(LONG* count) = 0;

    // The index goes to the component unchanged, and a failing result code is raised. The returned
    // pointer holds its own reference to the report.
    IZCNErrorPtr GetItem(LONG index);
    LONG GetCount();

protected:
    ~IZCNErrors() = default;
};

}  // namespace ZuluComNetOcx

KEST_INTERFACE_ID(ZuluComNetOcx::IZCNErrors, 0x12507529, 0x11DD, 0x4DDC, 0xAF, 0xDA, 0x30, 0x07,
                  0xDB, 0x02, 0x5F, 0x4D);

namespace ZuluComNetOcx {

_COM_SMARTPTR_TYPEDEF(IZCNErrors, __uuidof(IZCNErrors));

// Declaring the names is enough here, as an interface id needs the type's name and not its
// definition.
struct IZCNHydroTask;
struct IZCNTermoTask;

}  // namespace ZuluComNetOcx

// Declared before the tasks, whose calls name them.
KEST_INTERFACE_ID(ZuluComNetOcx::IZCNHydroTask, 0x12507517, 0x11DD, 0x4DDC, 0xAF, 0xDA, 0x30, 0x07,
                  0xDB, 0x02, 0x5F, 0x4D);
KEST_INTERFACE_ID(ZuluComNetOcx::IZCNTermoTask, 0x1250750E, 0x11DD, 0x4DDC, 0xAF, 0xDA, 0x30, 0x07,
                  0xDB, 0x02, 0x5F, 0x4D);

namespace ZuluComNetOcx {

// What the water and the heat task have in common: the first eleven slots after IDispatch.
// `Task` is the interface itself, whose id its failures name.
template <class Task>
struct IZCNTaskBase : IDispatch {
    // These slots come before those of the derived task. IUnknown has three and IDispatch adds
    // four, so counting from 0 this method is at 7 and raw_GetErrors at 17. A virtual method added
    // here would shift both tasks.
    virtual HRESULT raw_GetVersion(BSTR* version) = 0;
    virtual HRESULT raw_GetNetwork(IZCNNetwork** network) = 0;
    virtual HRESULT raw_PutNetwork(IZCNNetwork* network) = 0;
    virtual HRESULT raw_GetMaxIterations(LONG* count) = 0;
    virtual HRESULT raw_SetMaxIterations(LONG count) = 0;
    virtual HRESULT raw_GetAccuracy(double* accuracy) = 0;
    virtual HRESULT raw_SetAccuracy(double accuracy) = 0;
    virtual HRESULT raw_GetState(LONG* state) = 0;
    virtual HRESULT raw_Stop() = 0;
    virtual HRESULT raw_Execute(LONG task, LONG mode, VARIANT_BOOL* done) = 0;
    virtual HRESULT raw_GetErrors(IZCNErrors** errors) = 0;

    IZCNNetworkPtr GetNetwork() {
        IZCNNetwork* network = nullptr;
        Check(raw_GetNetwork(&network));
        // The component hands over a reference with the pointer; false makes the smart pointer
        // adopt it, where an extra AddRef would keep the network alive for good.
        return IZCNNetworkPtr(network, false);
    }
    // Passes a plain pointer and takes no reference here; the caller's own reference remains the
    // caller's to release.
    void PutNetwork(IZCNNetwork* network) { Check(raw_PutNetwork(network)); }
    // A failing result code is raised, while reports of the calculation itself are read afterwards
    // with GetErrors.
    void Execute(LONG task, LONG mode) {
        VARIANT_BOOL done = VARIANT_FALSE;
        Check(raw_Execute(task, mode, &done));
    }
    IZCNErrorsPtr GetErrors() {
        IZCNErrors* errors = nullptr;
        Check(raw_GetErrors(&errors));
        return IZCNErrorsPtr(errors, false);
    }

protected:
    ~IZCNTaskBase() = default;
    void Check(HRESULT hr) {
        // Success codes other than S_OK, such as S_FALSE, pass without an exception. The id is
        // that of the derived task, because the component is asked whether it gives error
        // information for that particular interface.
        if (FAILED(hr)) _com_issue_errorex(hr, this, __uuidof(Task));
    }
};

// The calculation of a water network.
struct IZCNHydroTask : IZCNTaskBase<IZCNHydroTask> {
    // Follows the eleven shared slots, so it is at 18 counting from 0.
    virtual HRESULT raw_GetTemperature(double* degrees) = 0;
    virtual HRESULT raw_SetTemperature(double degrees) = 0;
    virtual HRESULT raw_GetPoverkaFixed(short* fixed) = 0;
    virtual HRESULT raw_SetPoverkaFixed(short fixed) = 0;
    virtual HRESULT raw_GetStartID(LONG* id) = 0;
    // Both tasks have this method, but at different places: slot 23 here and slot 45 in the heat
    // task. It therefore cannot move into the shared base.
    virtual HRESULT raw_SetStartID(LONG id, VARIANT_BOOL* done) = 0;

    // Sends 1 for true, not VARIANT_TRUE, which is -1.
    void SetPoverkaFixed(bool fixed) { Check(raw_SetPoverkaFixed(fixed ? 1 : 0)); }
    void SetStartID(LONG id) {
        VARIANT_BOOL done = VARIANT_FALSE;
        Check(raw_SetStartID(id, &done));
    }

protected:
    ~IZCNHydroTask() = default;
};

// The calculation of a heat network: adjustment ("Nal") and verification ("Pov") settings.
struct IZCNTermoTask : IZCNTaskBase<IZCNTermoTask> {
    // Getters and setters alternate, getter first. Swapping a pair would still compile, yet a
    // setter call would reach the getter, which takes its argument for an address.
    virtual HRESULT raw_GetNalUseGVS(short* use) = 0;
    virtual HRESULT raw_SetNalUseGVS(short use) = 0;
    virtual HRESULT raw_GetPovUseFromNal(short* use) = 0;
    virtual HRESULT raw_SetPovUseFromNal(short use) = 0;
    virtual HRESULT raw_GetNalUseLeaks(short* use) = 0;
    virtual HRESULT raw_SetNalUseLeaks(short use) = 0;
    virtual HRESULT raw_GetPovUseLeaks(short* use) = 0;
    virtual HRESULT raw_SetPovUseLeaks(short use) = 0;
    // The two loss settings are a LONG kind, unlike the 16-bit flags around them, so their
    // wrappers pass the number on without Flag.
    virtual HRESULT raw_GetNalTermoLoss(LONG* kind) = 0;
    virtual HRESULT raw_SetNalTermoLoss(LONG kind) = 0;
    virtual HRESULT raw_GetPovTermoLoss(LONG* kind) = 0;
    virtual HRESULT raw_SetPovTermoLoss(LONG kind) = 0;
    virtual HRESULT raw_GetNalUseSoplo(short* use) = 0;
    virtual HRESULT raw_SetNalUseSoplo(short use) = 0;
    virtual HRESULT raw_GetRoPod(double* density) = 0;
    virtual HRESULT raw_SetRoPod(double density) = 0;
    virtual HRESULT raw_GetRoObr(double* density) = 0;
    virtual HRESULT raw_SetRoObr(double density) = 0;
    virtual HRESULT raw_GetPovCalcRo(short* calculate) = 0;
    virtual HRESULT raw_SetPovCalcRo(short calculate) = 0;
    virtual HRESULT raw_GetPovUseGVS(short* use) = 0;
    virtual HRESULT raw_SetPovUseGVS(short use) = 0;
    virtual HRESULT raw_GetNalCalcRo(short* calculate) = 0;
    virtual HRESULT raw_SetNalCalcRo(short calculate) = 0;
    virtual HRESULT raw_GetMaxGot(double* limit) = 0;
    virtual HRESULT raw_SetMaxGot(double limit) = 0;
    virtual HRESULT raw_GetStartID(LONG* id) = 0;
    virtual HRESULT raw_SetStartID(LONG id, VARIANT_BOOL* done) = 0;

    void SetNalUseGVS(bool use) { Check(raw_SetNalUseGVS(Flag(use))); }
    void SetPovUseFromNal(bool use) { Check(raw_SetPovUseFromNal(Flag(use))); }
    void SetNalUseLeaks(bool use) { Check(raw_SetNalUseLeaks(Flag(use))); }
    void SetPovUseLeaks(bool use) { Check(raw_SetPovUseLeaks(Flag(use))); }
    void SetNalTermoLoss(LONG kind) { Check(raw_SetNalTermoLoss(kind)); }
    void SetPovTermoLoss(LONG kind) { Check(raw_SetPovTermoLoss(kind)); }
    void SetNalUseSoplo(bool use) { Check(raw_SetNalUseSoplo(Flag(use))); }
    void SetPovCalcRo(bool calculate) { Check(raw_SetPovCalcRo(Flag(calculate))); }
    void SetMaxGot(double limit) { Check(raw_SetMaxGot(limit)); }
    // The raw call needs somewhere to write its flag, hence the local; a failing result code is
    // raised.
    void SetStartID(LONG id) {
        VARIANT_BOOL done = VARIANT_FALSE;
        Check(raw_SetStartID(id, &done));
    }

protected:
    ~IZCNTermoTask() = default;

private:
    // Static and private, so it adds no slot; it keeps the 0 or 1 convention in one place for the
    // setters above.
    static short Flag(bool on) { return on ? 1 : 0; }
};

// The component's task classes.
inline constexpr CLSID CLSID_ZCNHydroTask{
    0x12507518, 0x11DD, 0x4DDC, {0xAF, 0xDA, 0x30, 0x07, 0xDB, 0x02, 0x5F, 0x4D}};
// A class id names what to create, an interface id what to ask of it. They differ in the last
// digit of the first group: 0x1250750F is the class, 0x1250750E the interface.
inline constexpr CLSID CLSID_ZCNTermoTask{
    0x1250750F, 0x11DD, 0x4DDC, {0xAF, 0xDA, 0x30, 0x07, 0xDB, 0x02, 0x5F, 0x4D}};

// The smart pointers come last, when both task interfaces are complete and their ids are known.
_COM_SMARTPTR_TYPEDEF(IZCNHydroTask, __uuidof(IZCNHydroTask));
_COM_SMARTPTR_TYPEDEF(IZCNTermoTask, __uuidof(IZCNTermoTask));

}  // namespace ZuluComNetOcx
