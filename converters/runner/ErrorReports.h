#pragma once
// Turns the reports of a Zulu calculation into the failure record of the run.

#include <memory>
#include <vector>

#include "converters/runner/HydroError.h"
#include "converters/zulu/ZuluObject.h"
#include "platform/com/ZuluComTasks.h"

namespace zuluRunner {

// True, with an empty record, when the collection holds no report; otherwise the record
// takes the text and the element of the last report.
bool ReadHydroErrors(ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error);

// True, with an empty record, when the collection holds no report; otherwise the record
// takes the first report, a wrong field named by its label where the element's kind has one.
bool ReadTermoErrors(const std::vector<std::unique_ptr<CZuluObject>>& objects,
                     ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error);

}  // namespace zuluRunner
