#pragma once
// The task of a task type: 1 water, 2 heat.

#include <memory>

#include "converters/runner/ZuluTask.h"

namespace zuluRunner {

// False, with no task, for another type; a COM error when the component's objects cannot
// be made.
bool CreateTask(int taskType, std::unique_ptr<CZuluTask>& task);

}  // namespace zuluRunner
