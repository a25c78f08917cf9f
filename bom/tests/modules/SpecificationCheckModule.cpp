// A module for the tests: it stands in for the plug-in that hands the specification command
// its calculation instructions, its configuration of rows (valves "Задвижка Ду<Ду>" in pieces,
// pipes in metres, keyed by name) and a catalogue, runs the command with the module's own
// dialogs, and prints "=> " before the rows a device list file holds.

#include <memory>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/FormatApply.h"
#include "bom/construction/NewDeviceNotify.h"
#include "bom/specification/LoadSaveDWGSpecDevices.h"
#include "bom/specification/LoadSaveSpecDevicesFromXML.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SpecificationCmd.h"
#include "bom/tests/modules/CheckCommands.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_SPEC_SPECIFICATION";

// The sink the specification command asks for device keys and row configuration. It registers
// nothing and finds nothing by key, so AddDevice and GetDevice answer false, and what it gives
// lies in the two products configured at construction.
class ConfigSink : public INewDeviceNotify {
public:
    ConfigSink() {
        Configure(L"Задвижка", L"ГОСТ 1",
                  {{L"name", L"Задвижка Ду[Ду]"}, {L"unit", L"шт."}, {L"plant", L"Завод"}});
        Configure(L"Труба", L"ГОСТ 2", {{L"name", L"Труба"}, {L"unit", L"м."}});
    }

    bool AddDevice(const CString&, IDevice*) override { return false; }
    bool GetDevice(const CString&, IDevice*) override { return false; }
    // The key is the record's pattern filled in place with the values the device reports through
    // GetInfoMap. An empty string comes back for a null device, for a name and GOST that were not
    // configured, and for a pattern that Format cannot fill.
    CString GetDeviceKey(const CString& name, const CString& gost, IDevice* device) override {
        CDeviceConfRecord record;
        // The null test has to stand first: the device is dereferenced just below.
        if (device == nullptr || !m_config.GetDeviceOption(name, gost, record)) return CString();
        ParamMap values;
        device->GetInfoMap(values);
        CString key = record.GetKey();
        return CFormatApply(values).Format(key) ? key : CString();
    }
    CSpecConfigHolder* GetSpecConfigHolder() override { return &m_config; }

private:
    // Gives a product one GOST with one record, whose columns hold patterns such as "Задвижка
    // Ду[Ду]"; a device with Ду 100 then gets the row name "Задвижка Ду100".
    void Configure(const CString& name, const CString& gost, const ParamMap& columns) {
        CDeviceConfRecord record;
        record.SetKey(L"[Name]");
        for (const auto& [column, pattern] : columns) record.SetSpecField(column, pattern);
        m_config.SetProduct(name, {{gost, record}});
    }

    CSpecConfigHolder m_config;
};

// Owns what the libraries are given by pointer, so it has to outlive the bindings made in SetUp.
struct Session {
    tracing::CCalcParamHolder instructions;
    ConfigSink sink;
    CCatalogue catalogue;
};

std::unique_ptr<Session>& TheSession() {
    static std::unique_ptr<Session> session;
    return session;
}

// The pointers handed to the libraries are withdrawn before the session that owns their targets is
// destroyed. With no session yet the reset does nothing, so this may also run before the first
// setup.
void Unbind() {
    InitSpecDLL(nullptr);
    tracing::UnInitSpecDllTracing();
    TheSession().reset();
}

// The instructions file and the catalogue's cache file.
void SetUp() {
    // A repeated SPECSETUP would otherwise destroy the old session while its sink and instructions
    // were still bound.
    Unbind();
    TheSession() = std::make_unique<Session>();
    Session& session = *TheSession();
    // Scripts answer for the instructions first and the cache second. A failed load does not stop
    // the setup; it shows only as 0 in the last line printed.
    const bool bound = session.instructions.Load(spec_testing::AskText(L"\nИнструкции: "));
    session.catalogue.Load(CSpecConfigHolder(), spec_testing::AskText(L"\nКэш: "), nullptr,
                           CString(), CString(), CString());
    tracing::InitSpecDLLTracing(&session.instructions);
    InitSpecDLL(&session.sink);
    acutPrintf(L"\n=> instructions %d", bound ? 1 : 0);
}

// Needs SPECSETUP before it, because the session is dereferenced for its catalogue. The prompts
// come in the order list, template, output.
void Run() {
    const CString list = spec_testing::AskText(L"\nСписок: ");
    const CString workbook = spec_testing::AskText(L"\nШаблон: ");
    const CString output = spec_testing::AskText(L"\nВедомость: ");
    const bool done = spec::SpecificationCmd(acdbHostApplicationServices()->workingDatabase(),
                                             TheSession()->catalogue, list, workbook, output,
                                             CString(), CString());
    acutPrintf(L"\n=> specification %d", done ? 1 : 0);
}

// One line per row of the file with the drawing's devices, as the command reads them: its net
// and name, tick, supplier, counts, position and note.
void Show() {
    spec::CSpecDevicesHolder rows;
    if (!spec::CLoadSaveSpecDevicesFromXML().Load(spec_testing::AskText(L"\nСписок: "), rows)) {
        acutPrintf(L"\n=> no list");
        return;
    }
    // The drawing is read into the rows already taken from the list, and only then are rows
    // without devices cleared. Clearing earlier would lose a listed row whose devices are all
    // placed in the drawing, along with its comment and supplier.
    spec::CLoadSaveDWGSpecDevices(acdbHostApplicationServices()->workingDatabase(), rows).Load();
    rows.Clear();
    rows.CalcDevices();
    for (const auto& [net, records] : rows.GetDevices())
        for (const spec::CRecord& record : records)
            acutPrintf(L"\n=> row [%s] [%s] work %d supplier %d count %s stock %s pos [%s] [%s]",
                       net.GetString(), record.GetCurrentName().GetString(),
                       record.GetWork() ? 1 : 0, static_cast<int>(record.GetSupplier()),
                       record.GetCount().GetString(), record.GetStockCount().GetString(),
                       record.GetPos().GetString(), record.GetComment().GetString());
}

constexpr spec_testing::CheckCommand kCommands[] = {
    {L"SPECSETUP", &SetUp}, {L"SPECRUN", &Run}, {L"SPECSHOW", &Show}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    // Unbinding comes before the module goes, since the bound sink's code lives in this module.
    if (msg == AcRx::kUnloadAppMsg) Unbind();
    return spec_testing::EnterCheckModule(msg, appId, kGroup, kCommands);
}
