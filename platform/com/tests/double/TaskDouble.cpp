// The double's water and heat tasks. Every setting is logged as it arrives; a calculation
// does what the file named by KEST_ZULU_DOUBLE_SCRIPT says, one line each:
//   error CODE ELEMENT NUMBER VALUE NAME   a report in the error collection (NAME may hold blanks)
//   fail                                   the calculation call fails
//   hang                                   the calculation never returns
//   crash                                  the process ends abnormally
// Without the file the calculation succeeds with no reports; either way the network's
// real fields take the values of its formula.

#include "platform/com/tests/double/TaskDouble.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/com/tests/double/DoubleParts.h"

using namespace ZuluComNetOcx;

namespace zulu_double {

namespace {

// One error line of the script. A line that ends early keeps the defaults for the rest: "error 5"
// gives code 5, element -1, number 0, value 0 and no name.
struct Report {
    LONG code = 0;
    LONG element = -1;
    LONG number = 0;
    double value = 0.0;
    std::wstring name;
};

// What one calculation is to do. A script may set several of these at once; raw_Execute decides
// which takes effect.
struct Script {
    std::vector<Report> reports;
    bool fail = false;
    bool hang = false;
    bool crash = false;
};

// Reads the file anew on each call, so a test can change the script between two calculations. An
// unset variable and a file that cannot be opened both give an empty script, which means success
// without reports.
Script ReadScript() {
    Script script;
    const char* file = std::getenv("KEST_ZULU_DOUBLE_SCRIPT");
    if (file == nullptr) return script;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        // A blank line leaves `word` empty, and it is skipped just like a line with an unknown
        // first word.
        words >> word;
        if (word == "fail") script.fail = true;
        if (word == "hang") script.hang = true;
        if (word == "crash") script.crash = true;
        if (word != "error") continue;
        Report report;
        words >> report.code >> report.element >> report.number >> report.value;
        std::string name;
        // Skips the blanks before the name and then takes the rest of the line, so that a name
        // such as "Узел 1" stays whole. If nothing follows the value, the name stays empty and the
        // report is still kept.
        std::getline(words >> std::ws, name);
        // The script is UTF-8, while the interface returns wide strings.
        report.name = platform::Utf8ToWide(name);
        script.reports.push_back(report);
    }
    return script;
}

// One report as a COM object. It holds its own copy of the data, so it stays valid after the
// collection or the task is released.
class Error final : public Served<IZCNError> {
public:
    explicit Error(Report report) : m_report(std::move(report)) {}

    HRESULT raw_GetCode(LONG* code) override { return Give(code, m_report.code); }
    HRESULT raw_GetElemId(LONG* id) override { return Give(id, m_report.element); }
    HRESULT raw_GetNumber(LONG* number) override { return Give(number, m_report.number); }
    HRESULT raw_GetValue(double* value) override {
        // The only getter of a report that is logged, so the log shows whether and how often a
        // caller read the value.
        Log(L"GetValue");
        return Give(value, m_report.value);
    }
    // Allocates a new string on each call, which the caller frees. The length is passed
    // explicitly, so the name is not cut at a nul.
    HRESULT raw_GetName(BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = SysAllocStringLen(m_report.name.data(), static_cast<UINT>(m_report.name.size()));
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    // Stores a plain value through an out parameter and refuses a null pointer, so that the
    // getters above need no check of their own.
    template <class Value>
    static HRESULT Give(Value* out, Value value) {
        if (out == nullptr) return E_POINTER;
        *out = value;
        return S_OK;
    }

    Report m_report;
};

// The reports as they were when raw_GetErrors was called. A later calculation changes the task's
// list but not this one.
class Errors final : public Served<IZCNErrors> {
public:
    explicit Errors(std::vector<Report> reports) : m_reports(std::move(reports)) {}

    // Indexes run from 0: with two reports, 0 and 1 are served, and 2 is refused with the text "no
    // report 2". The out pointer is cleared before the range check, so a refusal leaves null
    // behind. A new Error starts with one reference, which goes to the caller, hence no AddRef
    // here. Asking twice for the same index gives two separate objects.
    HRESULT raw_GetItem(LONG index, IZCNError** error) override {
        if (error == nullptr) return E_POINTER;
        *error = nullptr;
        if (index < 0 || index >= static_cast<LONG>(m_reports.size()))
            return Refuse(E_INVALIDARG, __uuidof(IZCNErrors),
                          L"no report " + std::to_wstring(index));
        *error = new Error(m_reports[static_cast<size_t>(index)]);
        return S_OK;
    }
    HRESULT raw_GetCount(LONG* count) override {
        if (count == nullptr) return E_POINTER;
        *count = static_cast<LONG>(m_reports.size());
        return S_OK;
    }

private:
    std::vector<Report> m_reports;
};

// What both task classes do; `Task` is the interface served.
template <class Task>
class TaskCommon : public Served<Task> {
public:
    ~TaskCommon() override {
        // Gives back the reference taken in raw_PutNetwork.
        if (m_network != nullptr) m_network->Release();
    }

    HRESULT raw_GetVersion(BSTR* version) override {
        if (version == nullptr) return E_POINTER;
        *version = SysAllocString(L"1.0");
        return *version != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT raw_GetNetwork(IZCNNetwork** network) override {
        Log(L"GetNetwork");
        if (network == nullptr) return E_POINTER;
        *network = m_network;
        // The caller gets a reference of its own and must release it. With no network set, the
        // call still succeeds and returns null.
        if (m_network != nullptr) m_network->AddRef();
        return S_OK;
    }
    HRESULT raw_PutNetwork(IZCNNetwork* network) override {
        Log(L"PutNetwork");
        // The new reference is taken before the old one is given up. If the same network is put
        // again and the task holds its last reference, the other order would destroy it in
        // between. Null is accepted and detaches the current network.
        if (network != nullptr) network->AddRef();
        if (m_network != nullptr) m_network->Release();
        m_network = network;
        return S_OK;
    }
    // The getters return zero and not what was set before: after raw_SetMaxIterations(50) this
    // still gives 0. To see a setting, look in the log.
    HRESULT raw_GetMaxIterations(LONG* count) override { return Get(count); }
    HRESULT raw_SetMaxIterations(LONG count) override { return Set(L"MaxIterations", count); }
    HRESULT raw_GetAccuracy(double* accuracy) override { return Get(accuracy); }
    HRESULT raw_SetAccuracy(double accuracy) override { return Set(L"Accuracy", accuracy); }
    HRESULT raw_GetState(LONG* state) override { return Get(state); }
    HRESULT raw_Stop() override { return S_OK; }

    // Logs the call first, so the line is written even when the script then ends or blocks the
    // process. Next it reads the script, and only a calculation that gets past crash, hang and
    // fail stores reports, fills the network and sets `done`.
    HRESULT raw_Execute(LONG task, LONG mode, VARIANT_BOOL* done) override {
        Log(L"Execute " + std::to_wstring(task) + L" " + std::to_wstring(mode));
        const Script script = ReadScript();
        // The order of the checks is the order of precedence: crash before hang, hang before fail.
        // pause returns once a signal has been handled, so it stands in a loop to keep the call
        // from ever returning.
        if (script.crash) std::abort();
        while (script.hang) ::pause();
        // Leaves before anything is stored, so a failed calculation keeps the reports of the
        // previous one. The error names the interface of `Task`, which tells a water failure from
        // a heat failure.
        if (script.fail) return Refuse(E_FAIL, __uuidof(Task), L"the calculation failed");
        // Replaces the earlier reports; they do not add up over several calculations.
        m_reports = script.reports;
        CalculateNetwork(m_network);
        if (done != nullptr) *done = VARIANT_TRUE;
        return S_OK;
    }
    // Each call builds a new collection from a copy of the reports, and its first reference
    // belongs to the caller. Before the first successful calculation the collection is empty.
    HRESULT raw_GetErrors(IZCNErrors** errors) override {
        if (errors == nullptr) return E_POINTER;
        *errors = new Errors(m_reports);
        return S_OK;
    }

protected:
    // Settings are only logged: the calculation the double makes does not depend on them.
    template <class Value>
    static HRESULT Set(const wchar_t* name, Value value) {
        // Puts "Set" before the name, so Set(L"MaxGot", 2.5) logs "SetMaxGot 2.5". Callers
        // therefore pass the name without the prefix, and tests compare the resulting line word
        // for word.
        Log(std::wstring(L"Set") + name + L" " + Number(value));
        return S_OK;
    }
    // Shared by both tasks, whose interfaces each declare this setter themselves. It accepts any
    // id and reports success; a null `done` is allowed, unlike the null out pointers of the
    // getters.
    static HRESULT SetStart(LONG id, VARIANT_BOOL* done) {
        if (done != nullptr) *done = VARIANT_TRUE;
        return Set(L"StartID", id);
    }
    // Answers every setting with the zero of its type, which is deduced from the pointer: 0 for
    // LONG and short, 0.0 for double.
    template <class Value>
    static HRESULT Get(Value* value) {
        if (value == nullptr) return E_POINTER;
        *value = Value{};
        return S_OK;
    }

private:
    // A stream drops trailing zeros, so 2.5 is logged as "2.5", where std::to_wstring would give
    // "2.500000". It keeps six significant digits, so longer values are logged rounded.
    static std::wstring Number(double value) {
        std::wostringstream text;
        text << value;
        return text.str();
    }
    // Whole numbers have their own overloads and are logged in full, without the rounding of the
    // stream above.
    static std::wstring Number(int value) { return std::to_wstring(value); }
    static std::wstring Number(short value) { return std::to_wstring(value); }

    // An owned reference, or null while no network is set. It is a raw pointer, so whoever
    // replaces it must release the old network.
    IZCNNetwork* m_network = nullptr;
    // The reports of the last calculation that succeeded.
    std::vector<Report> m_reports;
};

// Adds the settings that only the water task has. The position of a method in the table comes from
// the interface's declaration, so reordering the overrides here changes nothing for callers.
class HydroTask final : public TaskCommon<IZCNHydroTask> {
public:
    HRESULT raw_GetTemperature(double* degrees) override { return Get(degrees); }
    HRESULT raw_SetTemperature(double degrees) override { return Set(L"Temperature", degrees); }
    HRESULT raw_GetPoverkaFixed(short* fixed) override { return Get(fixed); }
    HRESULT raw_SetPoverkaFixed(short fixed) override { return Set(L"PoverkaFixed", fixed); }
    HRESULT raw_GetStartID(LONG* id) override { return Get(id); }
    HRESULT raw_SetStartID(LONG id, VARIANT_BOOL* done) override { return SetStart(id, done); }
};

// Adds the settings of the heat task, each passed on to the shared Get or Set. The text given to
// Set becomes part of the log line, so changing one breaks the tests that expect it, even though
// the code still compiles.
class TermoTask final : public TaskCommon<IZCNTermoTask> {
public:
    HRESULT raw_GetNalUseGVS(short* use) override { return Get(use); }
    HRESULT raw_SetNalUseGVS(short use) override { return Set(L"NalUseGVS", use); }
    HRESULT raw_GetPovUseFromNal(short* use) override { return Get(use); }
    HRESULT raw_SetPovUseFromNal(short use) override { return Set(L"PovUseFromNal", use); }
    HRESULT raw_GetNalUseLeaks(short* use) override { return Get(use); }
    HRESULT raw_SetNalUseLeaks(short use) override { return Set(L"NalUseLeaks", use); }
    HRESULT raw_GetPovUseLeaks(short* use) override { return Get(use); }
    HRESULT raw_SetPovUseLeaks(short use) override { return Set(L"PovUseLeaks", use); }
    HRESULT raw_GetNalTermoLoss(LONG* kind) override { return Get(kind); }
    HRESULT raw_SetNalTermoLoss(LONG kind) override { return Set(L"NalTermoLoss", kind); }
    HRESULT raw_GetPovTermoLoss(LONG* kind) override { return Get(kind); }
    HRESULT raw_SetPovTermoLoss(LONG kind) override { return Set(L"PovTermoLoss", kind); }
    HRESULT raw_GetNalUseSoplo(short* use) override { return Get(use); }
    HRESULT raw_SetNalUseSoplo(short use) override { return Set(L"NalUseSoplo", use); }
    HRESULT raw_GetRoPod(double* density) override { return Get(density); }
    HRESULT raw_SetRoPod(double density) override { return Set(L"RoPod", density); }
    HRESULT raw_GetRoObr(double* density) override { return Get(density); }
    HRESULT raw_SetRoObr(double density) override { return Set(L"RoObr", density); }
    HRESULT raw_GetPovCalcRo(short* calculate) override { return Get(calculate); }
    HRESULT raw_SetPovCalcRo(short calculate) override { return Set(L"PovCalcRo", calculate); }
    HRESULT raw_GetPovUseGVS(short* use) override { return Get(use); }
    HRESULT raw_SetPovUseGVS(short use) override { return Set(L"PovUseGVS", use); }
    HRESULT raw_GetNalCalcRo(short* calculate) override { return Get(calculate); }
    HRESULT raw_SetNalCalcRo(short calculate) override { return Set(L"NalCalcRo", calculate); }
    HRESULT raw_GetMaxGot(double* limit) override { return Get(limit); }
    HRESULT raw_SetMaxGot(double limit) override { return Set(L"MaxGot", limit); }
    HRESULT raw_GetStartID(LONG* id) override { return Get(id); }
    HRESULT raw_SetStartID(LONG id, VARIANT_BOOL* done) override { return SetStart(id, done); }
};

// Building the factory on Counted makes its references part of the library's total, so a factory
// that is not released shows up in the count.
template <class Object>
using Factory = platform::com::ClassFactory<Object, Counted<IClassFactory>>;

}  // namespace

// Picks the factory for the requested class. Any id other than the water task's goes to the heat
// branch, which passes both its own id and the requested one, so that GetClassObject can compare
// them.
HRESULT GetTaskClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (clsid == CLSID_ZCNHydroTask)
        return platform::com::GetClassObject<Factory<HydroTask>>(clsid, clsid, iid, object);
    return platform::com::GetClassObject<Factory<TermoTask>>(CLSID_ZCNTermoTask, clsid, iid,
                                                             object);
}

}  // namespace zulu_double
