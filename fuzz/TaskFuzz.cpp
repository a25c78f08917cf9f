// Any bytes as the hydraulic exchange file the calculation runner takes: read as the runner
// reads it, its system record taken as the conditions of a heat task and of a water task;
// conditions that read are written into a record that reads again to the same record.

#include <vector>

#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/TaskConditions.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WidePath.h"

namespace {

using kest::fuzz::Require;

template <class Conditions>
void ReadConditions(const CStringRecord& system) {
    Conditions read;
    if (!read.FromMap(system)) return;
    CStringRecord written;
    read.ToMap(written);
    Conditions reread;
    Require(reread.FromMap(written), "written task conditions do not read");
    CStringRecord rewritten;
    reread.ToMap(rewritten);
    Require(rewritten == written, "task conditions are written again differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<CStringRecord> objects;
    CStringRecord system;
    const zuluRunner::CHydroObjHolder file(
        kest::fuzz::WidePath(kest::fuzz::WriteInput(data, size, "task.xml")));
    if (!file.Load(objects, system)) return 0;
    ReadConditions<zuluRunner::termo::TaskConditions>(system);
    ReadConditions<zuluRunner::hydro::TaskConditions>(system);
    return 0;
}
