// Any bytes as the hydraulic exchange file after a calculation, for what reads its object
// records: the runner's heat and water kinds (a record that reads is written back over
// itself as the runner writes its results, and that reads again to the same record), and
// the plug-in's readers of the calculated values: the previous values an object keeps, the
// heads of the piezometric graph and the report's rows (without a graph: only a drawing's
// session makes one). The file itself and its system record are the Exchange and Task
// targets'.

#include <cwchar>
#include <memory>
#include <vector>

#include "converters/runner/HydroTask.h"
#include "converters/runner/TermoTask.h"
#include "converters/zulu/HydroObjHolder.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WidePath.h"
#include "warmline/hydraulics/HydroModelBuilder.h"
#include "warmline/hydraulics/HydroReport.h"
#include "warmline/hydraulics/PiezoGraphBuilder.h"

namespace {

using kest::fuzz::Require;
using zuluRunner::CZuluObject;
using MakeKind = bool (*)(unsigned, std::unique_ptr<CZuluObject>&);

// The runner reads the type as the C library does.
void ReadObject(const CStringRecord& record, MakeKind make) {
    const auto type = record.find(CZuluObject::ObjTypeKey);
    if (type == record.end()) return;
    const auto objType = static_cast<unsigned>(std::wcstol(type->second.GetString(), nullptr, 10));
    std::unique_ptr<CZuluObject> read;
    if (!make(objType, read) || !read->Info2Data(record)) return;
    CStringRecord results;
    read->GetResults(results);
    CStringRecord written = record;
    Require(read->Data2Info(written), "a read object does not write");
    std::unique_ptr<CZuluObject> reread;
    Require(make(objType, reread) && reread->Info2Data(written), "a written object does not read");
    CStringRecord rewritten = written;
    Require(reread->Data2Info(rewritten) && rewritten == written,
            "an object is written again differently");
}

void ReadCalculated(const wl::HydroRecords& records) {
    std::vector<double> heads;
    const wl::CPreviousRecords previous(records);
    for (const wl::HydroRecord& record : records) {
        wl::CPiezoGraphBuilder::GetHeads(record, true, heads);
        wl::CPiezoGraphBuilder::GetHeads(record, false, heads);
        const auto name = record.find(L"Name");
        if (name == record.end()) continue;
        for (const long type : {1L, 3L, 4L}) previous.Find(name->second, type);
    }
    ReportGroups rows;
    wl::CHydroReportCreator::CollectData(records, nullptr, rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<CStringRecord> records;
    CStringRecord system;
    if (!zuluRunner::CHydroObjHolder(
             kest::fuzz::WidePath(kest::fuzz::WriteInput(data, size, "ГидроРасчет.xml")))
             .Load(records, system)) {
        return 0;
    }
    for (const CStringRecord& record : records) {
        ReadObject(record, zuluRunner::MakeHeatObject);
        ReadObject(record, zuluRunner::MakeWaterObject);
    }
    ReadCalculated(records);
    return 0;
}
