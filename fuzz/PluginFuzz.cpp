// Any bytes as one of the main plug-in's own data files (the laying rules, the climate file,
// the cross-section templates and saved projects, the clearances at crossings, the pipe and minimum
// distances, the ground hatches), read by the reader whose root element the bytes name; a file
// whose reader has a writer is saved, read again and saved again to the same bytes.

#include <array>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "fuzz/FuzzRoundTrip.h"
#include "fuzz/WidePath.h"
#include "platform/ed/CommandLine.h"
#include "warmline/climate/ClimatFile.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/options/holders/MinDistHolder.h"
#include "warmline/profile-trace/LayingRules.h"
#include "warmline/shell/Folders.h"
#include "warmline/trace-cuts/TraceCutFiles.h"

namespace {

using kest::fuzz::CheckRoundTrip;
using kest::fuzz::WidePath;
using Path = std::filesystem::path;

void ReadClimate(const Path& file) {
    CheckRoundTrip<std::vector<wl::CClimatDocument>>(
        file, "climate.xml",
        [](auto& documents, const Path& from) {
            return wl::LoadClimatFile(documents, WidePath(from));
        },
        [](const auto& documents, const Path& to) {
            return wl::SaveClimatFile(documents, WidePath(to));
        });
}

// The saved projects are read against the templates the tests use.
const wl::CTraceCutProjectHolder& SampleTemplates() {
    static const wl::CTraceCutProjectHolder templates = [] {
        wl::CTraceCutProjectHolder read;
        if (!read.Load(WidePath(KEST_FUZZ_CROSS_SECTION_TEMPLATES))) std::abort();
        return read;
    }();
    return templates;
}

// Both files of the cross sections have one root: the bytes go to both readers.
void ReadCrossSections(const Path& file) {
    wl::CTraceCutProjectHolder templates;
    templates.Load(WidePath(file));
    CheckRoundTrip<wl::CTraceCutProjectList>(
        file, "projects.xml",
        [](auto& list, const Path& from) {
            return wl::LoadTraceCutProjects(list, WidePath(from), SampleTemplates());
        },
        [](const auto& list, const Path& to) {
            return wl::SaveTraceCutProjects(list, WidePath(to));
        });
}

void ReadLayingRules(const Path& file) {
    wl::CLayingRules rules;
    wl::LoadLayingRules(rules, WidePath(file));
}

void ReadClearances(const Path& file) { wl::CIntersectOptXML(WidePath(file)).Load(); }

// The pipe distances and the minimum distances share their root.
void ReadDistances(const Path& file) {
    wl::CDistConfigHolder(WidePath(file)).Load();
    wl::CMinDistHolder(WidePath(file)).Load();
}

// The ground hatches live in the data folder, here the input's folder, and are read afresh
// on every request; the holder writes back over its own file.
void ReadGroundHatches(const Path& file) {
    static const bool rooted = [&] {
        setenv("KEST_REGISTRY_DIR", file.parent_path().c_str(), 1);
        wl::CDataFolder::SetDefaultRoot(WidePath(file.parent_path()) + L"/");
        wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
        return wl::CDataFolder::ReadRoot();
    }();
    if (!rooted) std::abort();
    const Path grounds = file.parent_path() / "Грунты.xml";
    std::filesystem::copy_file(file, grounds, std::filesystem::copy_options::overwrite_existing);
    // The holder is one, read again on every request.
    struct Grounds {};
    kest::fuzz::CheckRewrite<Grounds>(
        grounds, [](Grounds&) { return wl::CGroundHatchHolder::Instance()->IsLoaded(); },
        [](Grounds&) { return wl::CGroundHatchHolder::Instance()->Save(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Kind = kest::fuzz::RootKind<Path>;
    static const std::array<Kind, 6> kinds{{
        {"layout-rules", ReadLayingRules},
        {"root", ReadClimate},
        {"projects", ReadCrossSections},
        {"types", ReadClearances},
        {"table", ReadDistances},
        {"options", ReadGroundHatches},
    }};
    kest::fuzz::KindOf<Path>(kinds, data, size)
        .read(kest::fuzz::WriteInput(data, size, "plugin.xml"));
    platform::ed::clearCommandLine();
    return 0;
}
