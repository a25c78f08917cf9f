// The hydraulic design test: for each consumer of the base model a consumer, a node and the
// route segment between them are calculated by the runner, and the segment's design
// diameters are printed.

#include <optional>
#include <utility>
#include <vector>

#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/ZuluObject.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "model/base/BaseModel.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/CommandLine.h"
#include "warmline/devtools/TestCommands.h"
#include "warmline/devtools/ZuluRunnerStart.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/ProjectFolders.h"

namespace wl {

namespace {

using zuluRunner::CZuluObject;
using Fields = std::vector<std::pair<const wchar_t*, CString>>;

// The record's fields over its defaults, read back through the record so that every value
// takes the record's own text; none when the record refuses them.
std::optional<CStringRecord> RecordOf(CZuluObject& object, long id, const Fields& fields) {
    CStringRecord record;
    if (!object.Data2Info(record)) return std::nullopt;
    for (const auto& [key, value] : fields) record[key] = value;
    if (!object.Info2Data(record) || !object.Data2Info(record)) return std::nullopt;
    record[CZuluObject::IDkey].Format(L"%d", static_cast<int>(id));
    return record;
}

CString Number(long value) {
    CString text;
    text.Format(L"%ld", value);
    return text;
}

Fields ConsumerFields() {
    Fields fields = {{L"Regime", L"1"},      {L"N_schem", L"2"},    {L"Regul_T", L"2"},
                     {L"Regul_G", L"0"},     {L"Qo_r", L"10.0"},    {L"Qsv_r", L"10.0"},
                     {L"Qgv_sred", L"10.0"}, {L"Gcon_so", L"10.0"}, {L"Gcon_sv", L"10.0"},
                     {L"Hcon_ras", L"15.0"}};
    for (const wchar_t* zero :
         {L"H_geo",         L"Hzdan",         L"T1_r",      L"T2_r",        L"T3_r",
          L"Tvso_r",        L"Hso_r",         L"Tvsv_r",    L"Tnsv_r",      L"Hsv_r",
          L"Klapan_sv",     L"Njil",          L"Thv",       L"Tgv",         L"Hcirc",
          L"Nel_u",         L"Dsop_u",        L"Nshb_sv_u", L"Nshb_circ_u", L"Nshb_gvs_u",
          L"Nshb_so_pod_u", L"Nshb_so_obr_u", L"Dshb_pod",  L"Nshb_pod",    L"Dshb_obr",
          L"Nshb_obr"})
        fields.emplace_back(zero, L"0");
    return fields;
}

Fields SegmentFields(long consumer) {
    return {{L"Begin_uch", Number(consumer + 1)},
            {L"End_uch", Number(consumer)},
            {L"Ke_con_pod", L"0.5"},
            {L"Ke_con_obr", L"0.5"},
            {L"Vopt_pod", L"3.0"},
            {L"Vopt_obr", L"3.0"}};
}

const CStringRecord* RecordNumbered(const std::vector<CStringRecord>& records, long id) {
    const CString number = Number(id);
    for (const CStringRecord& record : records) {
        const auto found = record.find(CZuluObject::IDkey);
        if (found != record.end() && found->second == number) return &record;
    }
    return nullptr;
}

// False when the calculation of this consumer could not be made or reported an error: the
// test then stops.
bool CalculateConsumer(const BaseModel::CConsumer& consumer, long n, const CString& file) {
    zuluRunner::termo::CCustomer customer(n);
    zuluRunner::termo::CNode node(n + 1);
    zuluRunner::termo::CTrassSegment segment(n + 2);
    std::vector<CStringRecord> records;
    for (auto [object, fields] : {std::pair<CZuluObject*, Fields>{&customer, ConsumerFields()},
                                  {&node, {}},
                                  {&segment, SegmentFields(n)}}) {
        const std::optional<CStringRecord> record = RecordOf(*object, object->GetId(), fields);
        if (!record) return false;
        records.push_back(*record);
    }
    zuluRunner::termo::TaskConditions conditions;
    conditions.task = 4;
    conditions.StartID = static_cast<int>(n + 2);
    CStringRecord task;
    conditions.ToMap(task);
    const zuluRunner::CHydroObjHolder holder(file);
    CStringRecord system;
    holder.FormSysMap(system, task, CString(), -1);
    if (!holder.Save(records, system)) {
        AfxMessageBox(L"Не удалось сохранить модель расчета!");
        return false;
    }
    CString error;
    if (!RunZuluRunner(file, error)) {
        AfxMessageBox(error);
        return false;
    }
    if (!holder.Load(records, system)) {
        AfxMessageBox(L"Не удалось считать модель расчета!");
        return false;
    }
    const auto reported = system.find(zuluRunner::CHydroObjHolder::errorKey.c_str());
    if (reported != system.end() && !reported->second.IsEmpty()) {
        const auto id = system.find(CZuluObject::IDkey);
        if (id != system.end())
            acutPrintf(L"\n %s в элементе с ID:%s", reported->second.GetString(),
                       id->second.GetString());
        else
            acutPrintf(L"\n %s", reported->second.GetString());
        return false;
    }
    if (const CStringRecord* result = RecordNumbered(records, n + 2)) segment.Info2Data(*result);
    acutPrintf(L"\nРезультаты по потребителю: %s", consumer.GetDescription().c_str());
    acutPrintf(L"\nРасчетный диаметр подающего тр-да: %.3f", segment.GetDrek_pod());
    acutPrintf(L"\nРасчетный диаметр обратного тр-да: %.3f", segment.GetDrek_obr());
    return true;
}

}  // namespace

void TestConstructiveCalculation() {
    const BaseModel::CBaseModel* model = GetApp()->GetBaseModel();
    const ProjectEntry* project = GetApp()->GetCurrProject();
    if (model == nullptr || project == nullptr) {
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
        return;
    }
    CString folder;
    GetFileFolder(project->projectPath, folder);
    const CString file = folder + zuluRunner::CHydroObjHolder::fileName.c_str();
    long n = 1;
    for (const BaseModel::CConsumer& consumer : model->GetConsumerTable()) {
        if (!CalculateConsumer(consumer, n, file)) return;
        n += 3;
    }
}

}  // namespace wl
