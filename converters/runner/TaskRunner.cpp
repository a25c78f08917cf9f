#include "converters/runner/TaskRunner.h"

#include <cwchar>

#include "converters/runner/CreateTask.h"
#include "converters/runner/HydroError.h"
#include "converters/runner/VendorAddress.h"
#include "converters/zulu/TaskConditions.h"
#include "platform/com/Apartment.h"
#include "platform/com/ComError.h"

namespace zuluRunner {

namespace {

// Ends the run with the text set so far, or the unknown-failure text when none was.
struct Abort {};

// The thread's join of the multithreaded apartment for the length of a run.
class ApartmentJoin {
public:
    ApartmentJoin() : m_joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ApartmentJoin() {
        if (m_joined) CoUninitialize();
    }
    ApartmentJoin(const ApartmentJoin&) = delete;
    ApartmentJoin& operator=(const ApartmentJoin&) = delete;

private:
    bool m_joined;
};

}  // namespace

struct CTaskRunner::State {
    CString error;
    long errorId = -1;
    std::vector<CStringRecord>& objects;
};

CTaskRunner::CTaskRunner(std::vector<CStringRecord>& objects)
    : m_state(std::make_unique<State>(State{CString(), -1, objects})) {}

CTaskRunner::~CTaskRunner() = default;

bool CTaskRunner::Run(const CStringRecord& system) {
    m_state->error.Empty();
    const ApartmentJoin apartment;
    try {
        Calculate(system);
    } catch (const _com_error&) {
        m_state->error = L"Не установлен компонент ZuluNetTools!\n" + ZuluVendorAddress();
    } catch (const HydroError& error) {
        m_state->error = error.text;
        m_state->errorId = error.id;
    } catch (...) {
        if (m_state->error.IsEmpty()) m_state->error = L"Не известная ошибка расчета!";
    }
    return m_state->error.IsEmpty();
}

// The task and its component objects are released here, before the apartment is left.
void CTaskRunner::Calculate(const CStringRecord& system) {
    const auto type = system.find(CString(keyTaskType.c_str()));
    if (type == system.end()) {
        m_state->error = L"Не найден тип запускаемой задачи!";
        throw Abort{};
    }
    std::unique_ptr<CZuluTask> task;
    if (!CreateTask(static_cast<int>(std::wcstol(type->second.GetString(), nullptr, 10)), task)) {
        m_state->error = L"Не удалось определить задачу расчетной модели!";
        throw Abort{};
    }
    if (!task->LoadObjects(m_state->objects)) {
        m_state->error = L"Не удалось создать объекты сети в расчетной модели!";
        throw Abort{};
    }
    if (!task->Calculate(system)) throw Abort{};
    if (!task->ReadResults(m_state->objects)) {
        m_state->error = L"Не удалось считать результат с объектов!";
        throw Abort{};
    }
}

CString CTaskRunner::GetError() const { return m_state->error; }

long CTaskRunner::GetErrorId() const { return m_state->errorId; }

}  // namespace zuluRunner
