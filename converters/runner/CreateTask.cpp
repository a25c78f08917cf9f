#include "converters/runner/CreateTask.h"

#include "converters/runner/HydroTask.h"
#include "converters/runner/TermoTask.h"

namespace zuluRunner {

bool CreateTask(int taskType, std::unique_ptr<CZuluTask>& task) {
    switch (taskType) {
        case 1:
            task = std::make_unique<CHydroTask>();
            return true;
        case 2:
            task = std::make_unique<CTermoTask>();
            return true;
        default:
            return false;
    }
}

}  // namespace zuluRunner
