// The outside calculation module for the plug-in's tests, copied beside it as
// "TestPXFCalc.dll". Its run follows the script beside its copy ("TestPXFCalc.txt"): "fail"
// fails; otherwise every pipe and bend gets results at both ends, each value its record's
// place in its vector plus the value's place over 100 (the second end's 0.5 more). Each run
// writes the model's pipe and bend counts into "runs.txt" beside it.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "converters/pxf/Model.h"

namespace {

std::filesystem::path OwnFolder() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&OwnFolder), &info);
    return info.dli_fname != nullptr ? std::filesystem::path(info.dli_fname).parent_path()
                                     : std::filesystem::path();
}

constexpr double pxf::NodeParams::*kValues[] = {
    &pxf::NodeParams::Fx,         &pxf::NodeParams::Fy,        &pxf::NodeParams::Fz,
    &pxf::NodeParams::Mx,         &pxf::NodeParams::My,        &pxf::NodeParams::Mz,
    &pxf::NodeParams::dx,         &pxf::NodeParams::dy,        &pxf::NodeParams::dz,
    &pxf::NodeParams::phiDx,      &pxf::NodeParams::phiDy,     &pxf::NodeParams::phiDz,
    &pxf::NodeParams::SigmaEquiv, &pxf::NodeParams::SigmaAllow};

pxf::NodeParams Results(std::size_t record, double end) {
    pxf::NodeParams results;
    for (std::size_t at = 0; at < std::size(kValues); ++at)
        results.*kValues[at] = static_cast<double>(record) + static_cast<double>(at) / 100.0 + end;
    return results;
}

template <class Record>
void Fill(std::vector<Record>& records) {
    for (std::size_t at = 0; at < records.size(); ++at) {
        records[at].SetNodeParams1(Results(at, 0.0));
        records[at].SetNodeParams2(Results(at, 0.5));
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool TestPXFCalc(pxf::CPXFModel* model) {
    const std::filesystem::path folder = OwnFolder();
    std::ofstream(folder / "runs.txt", std::ios::app)
        << model->GetPipeVec().size() << " " << model->GetBendVec().size() << "\n";
    std::string script;
    std::getline(std::ifstream(folder / "TestPXFCalc.txt"), script);
    if (script == "fail") return false;
    Fill(model->GetPipeVec4M());
    Fill(model->GetBendVec4M());
    return true;
}
