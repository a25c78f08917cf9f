#pragma once
// A calculation of the Zulu component: the exchange objects made from the file's maps,
// handed to the component's network, calculated by the kind's task object, and their
// results put back into the maps.

#include <memory>
#include <vector>

#include "converters/runner/HydroError.h"
#include "converters/zulu/ValueConversions.h"
#include "converters/zulu/ZuluObject.h"
#include "platform/com/ZuluComTasks.h"

namespace zuluRunner {

class CZuluTask {
public:
    // Deleted through this base by the runner.
    virtual ~CZuluTask();
    CZuluTask(const CZuluTask&) = delete;
    CZuluTask& operator=(const CZuluTask&) = delete;

    // Throws HydroError when the component refuses an object, the conditions cannot be
    // read or the calculation reports errors; false when there is nothing to calculate.
    virtual bool Calculate(const CStringRecord& system) = 0;
    // False, with no object, for a type the kind does not know.
    virtual bool MakeObject(unsigned objType, std::unique_ptr<CZuluObject>& object) = 0;

    // One object per map, in the maps' order; false (and no objects) for no maps or a map
    // without "ObjType" or "ID", of a type the kind refuses, or that its object rejects.
    bool LoadObjects(const std::vector<CStringRecord>& maps);
    // Each map with an "ID" takes the values of the first object of that id; false at the
    // first object that cannot write them.
    bool ReadResults(std::vector<CStringRecord>& maps) const;
    void ClearObjects();
    CZuluObject* FindObject(long id) const;

protected:
    // Creates the component's network; a COM error when it cannot.
    CZuluTask();

    // The run both kinds share: `handOver` gives the task object the conditions read from
    // the system map, `readErrors` turns its error collection into the record.
    template <class Conditions, class TaskPointer, class HandOver, class ReadErrors>
    bool CalculateWith(TaskPointer& task, long networkKind, const CStringRecord& system,
                       HandOver handOver, ReadErrors readErrors);

    const std::vector<std::unique_ptr<CZuluObject>>& Objects() const { return m_objects; }

private:
    // Adds and fills each object in turn; HydroError when the network refuses one.
    void PlaceObjects() const;
    void TakeResults();

    ZuluComNetOcx::IZCNErrorsPtr m_errors;
    ZuluNetwork m_network;
    std::vector<std::unique_ptr<CZuluObject>> m_objects;
};

template <class Conditions, class TaskPointer, class HandOver, class ReadErrors>
bool CZuluTask::CalculateWith(TaskPointer& task, long networkKind, const CStringRecord& system,
                              HandOver handOver, ReadErrors readErrors) {
    task->PutNetwork(m_network);
    m_network->InitNetwork(networkKind);
    if (m_objects.empty()) return false;
    PlaceObjects();
    Conditions conditions;
    WideRecord wide;
    CStr2wStr(system, wide);
    if (!conditions.FromMap(wide)) throw HydroError{L"Ошибка считывания условий задачи!", -1};
    handOver(conditions);
    task->Execute(conditions.task, 1);
    m_errors = nullptr;
    m_errors = task->GetErrors();
    HydroError error;
    if (!readErrors(m_errors, error)) throw error;
    m_network = task->GetNetwork();
    TakeResults();
    return true;
}

}  // namespace zuluRunner
