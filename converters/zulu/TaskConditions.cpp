#include "converters/zulu/TaskConditions.h"

#include <span>
#include <type_traits>
#include <variant>

#include "converters/zulu/TextNumbers.h"

namespace zuluRunner {

const std::wstring keyTaskType = L"taskType";

namespace {

template <class Conditions>
struct Condition {
    const wchar_t* key;
    std::variant<int Conditions::*, double Conditions::*, bool Conditions::*> field;
};

template <class Conditions>
using ConditionTable = std::span<const Condition<Conditions>>;

template <class Conditions>
void WriteConditions(const Conditions& conditions, int taskType, ConditionTable<Conditions> table,
                     WideRecord& record) {
    record.clear();
    record[keyTaskType] = int2wstring(taskType);
    for (const Condition<Conditions>& condition : table) {
        std::wstring& text = record[condition.key];
        std::visit(
            [&](auto member) {
                const auto& value = conditions.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, int>)
                    text = int2wstring(value);
                else if constexpr (std::is_same_v<Value, double>)
                    text = double2wstring(value);
                else
                    text = bool2wstring(value);
            },
            condition.field);
    }
}

template <class Conditions>
bool ReadConditions(Conditions& conditions, int taskType, ConditionTable<Conditions> table,
                    const WideRecord& record) {
    const auto type = record.find(keyTaskType);
    if (type == record.end() || TextToInt(type->second) != taskType) return false;
    for (const Condition<Conditions>& condition : table) {
        const auto found = record.find(condition.key);
        if (found == record.end()) return false;
        std::visit(
            [&](auto member) {
                auto& value = conditions.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, int>)
                    value = TextToInt(found->second);
                else if constexpr (std::is_same_v<Value, double>)
                    value = TextToDouble(found->second);
                else
                    value = wstring2bool(found->second);
            },
            condition.field);
    }
    return true;
}

template <class Conditions>
void WriteCStrings(const Conditions& conditions, CStringRecord& record) {
    WideRecord wide;
    conditions.ToMap(wide);
    wStr2CStr(wide, record);
}

template <class Conditions>
bool ReadCStrings(Conditions& conditions, const CStringRecord& record) {
    WideRecord wide;
    CStr2wStr(record, wide);
    return conditions.FromMap(wide);
}

}  // namespace

namespace termo {

namespace {

constexpr int kHeatTask = 2;

using T = TaskConditions;
const Condition<T> kConditions[] = {{L"task", &T::task},
                                    {L"RoObr", &T::RoObr},
                                    {L"RoPod", &T::RoPod},
                                    {L"MaxGot", &T::MaxGot},
                                    {L"NalTermoLoss", &T::NalTermoLoss},
                                    {L"NalUseGVS", &T::NalUseGVS},
                                    {L"NalUseLeaks", &T::NalUseLeaks},
                                    {L"NalUseSoplo", &T::NalUseSoplo},
                                    {L"PovCalcRo", &T::PovCalcRo},
                                    {L"PovTermoLoss", &T::PovTermoLoss},
                                    {L"PovUseFromNal", &T::PovUseFromNal},
                                    {L"PovUseLeaks", &T::PovUseLeaks},
                                    {L"StartID", &T::StartID}};

}  // namespace

void TaskConditions::ToMap(WideRecord& record) const {
    WriteConditions(*this, kHeatTask, ConditionTable<TaskConditions>(kConditions), record);
}
void TaskConditions::ToMap(CStringRecord& record) const { WriteCStrings(*this, record); }
bool TaskConditions::FromMap(const WideRecord& record) {
    return ReadConditions(*this, kHeatTask, ConditionTable<TaskConditions>(kConditions), record);
}
bool TaskConditions::FromMap(const CStringRecord& record) { return ReadCStrings(*this, record); }

}  // namespace termo

namespace hydro {

namespace {

constexpr int kWaterTask = 1;

using T = TaskConditions;
const Condition<T> kConditions[] = {
    {L"task", &T::task}, {L"PoverkaFixed", &T::PoverkaFixed}, {L"StartID", &T::StartID}};

}  // namespace

void TaskConditions::ToMap(WideRecord& record) const {
    WriteConditions(*this, kWaterTask, ConditionTable<TaskConditions>(kConditions), record);
}
void TaskConditions::ToMap(CStringRecord& record) const { WriteCStrings(*this, record); }
bool TaskConditions::FromMap(const WideRecord& record) {
    return ReadConditions(*this, kWaterTask, ConditionTable<TaskConditions>(kConditions), record);
}
bool TaskConditions::FromMap(const CStringRecord& record) { return ReadCStrings(*this, record); }

}  // namespace hydro

}  // namespace zuluRunner
