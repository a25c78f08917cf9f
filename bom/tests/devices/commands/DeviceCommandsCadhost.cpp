/*
 * Builds a small device catalogue and construction file in a temporary folder, runs command
 * scripts over them in a separate cadhost process and turns the saved drawing back into
 * PlacedInsert records. The constructor writes the two input files, run() puts the set-up command
 * before the script and saves out.dxf, and inserts() reads that file through a Python script. So a
 * run has to come before inserts(), which sees the last run alone, while the input files stay in
 * the folder between the runs of one test.
 */
#include "bom/tests/devices/commands/DeviceCommandsCadhost.h"

#include <filesystem>
#include <sstream>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/tests/BesideTests.h"
#include "platform/testing/FileBytes.h"

namespace {

// A line along x from 0 to `length` with the anchor list given.
std::string View(const std::string& name, const std::string& length, const std::string& anchors) {
    return "<view name=\"" + name + "\"><instruction><object>" +
           "<entity type=\"line\" name=\"body\"><start x=\"0\" y=\"0\" z=\"0\"/><end x=\"" +
           length + "\" y=\"0\" z=\"0\"/></entity>" +
           "<command type=\"test-anchor-list\" name=\"a\">" + anchors +
           "</command></object></instruction><preview preview_path=\"p.png\"/></view>";
}

std::string Anchor(const char* x) {
    return std::string("<anchor x=\"") + x + "\" y=\"0\" z=\"0\"/>";
}

// Splits at tabs. An empty field in the middle is kept, but one at the very end is lost: "a", tab,
// tab, "b" gives three fields, while "a", tab gives one.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    return fields;
}

kest::testing::ProgramResult Oracle(const char* mode, const std::string& drawing) {
    return kest::testing::RunProgram(
        {"/usr/bin/python3",
         (std::filesystem::path(KEST_TEST_DATA).parent_path() / "xdata_oracle.py").string(), mode,
         drawing},
        std::chrono::seconds(120));
}

}  // namespace

// Gives the second value stored under the application, and "(none)" when the application is absent
// or holds fewer than two values, so a test can compare the result without looking for the entry
// first.
std::string PlacedInsert::text(const std::string& application) const {
    const auto found = xdata.find(application);
    return found == xdata.end() || found->second.size() < 2 ? "(none)" : found->second[1];
}

DeviceCommandsCadhost::DeviceCommandsCadhost() {
    spec::DevicesMap devices;
    devices[L"Отвод"][L"o.xls"].tables = {
        {L"Отводы", {{{L"ГОСТ", L"1"}, {L"Dn", L"50"}}, {{L"ГОСТ", L"1"}, {L"Dn", L"80"}}}}};
    devices[L"Кран"][L"k.xls"].tables = {{L"Краны", {{{L"ГОСТ", L"5"}, {L"Dn", L"15"}}}}};
    devices[L"Заглушка"][L"z.xls"].tables = {{L"Заглушки", {{{L"Dn", L"15"}}}}};
    devices[L"Муфта"][L"m.xls"].tables = {{L"Муфты", {{{L"ГОСТ", L"7"}, {L"Dn", L"15"}}}}};
    // EXPECT and not ASSERT: gtest's ASSERT macros return from the function with a value, which a
    // constructor does not allow.
    EXPECT_TRUE(spec::SaveCatalogueCache(CString(folder.Wide("cache.xml").c_str()), devices));
    const std::string bendAnchors = Anchor("0") + Anchor("1") + Anchor("5") + Anchor("6");
    kest::testing::WriteBytes(
        folder / "devices.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><devices>"
        "<device name=\"Отвод\"><product name=\"1\">" +
            View("План", "6", bendAnchors) + View("Сбоку", "3", Anchor("0") + Anchor("-1")) +
            "</product></device><device name=\"Кран\"><product name=\"Общий\">" +
            View("План", "2", Anchor("0") + Anchor("-1")) + "</product></device></devices>");
}

std::string DeviceCommandsCadhost::setUp() const {
    return "DEVSETUP\n" + path("cache.xml") + "\n" + path("devices.xml") + "\n";
}

kest::testing::ProgramResult DeviceCommandsCadhost::run(const std::string& script) {
    // The script begins with the set-up on each run, since a new process knows nothing of the run
    // before.
    kest::testing::WriteBytes(folder / "run.scr", setUp() + script);
    return kest::testing::RunProgram(
        {spec_testing::Beside("cadhost").string(), "--load", "KestSpec.dll", "--load",
         KEST_DEVICE_COMMAND_CHECK_MODULE, "--script", path("run.scr"), "--save", path("out.dxf")},
        std::chrono::seconds(120));
}

std::string DeviceCommandsCadhost::runs(const std::string& script) {
    const kest::testing::ProgramResult result = run(script);
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    return result.output;
}

std::map<std::string, PlacedInsert> DeviceCommandsCadhost::inserts() const {
    std::map<std::string, PlacedInsert> found;
    const kest::testing::ProgramResult places = Oracle("places", path("out.dxf"));
    EXPECT_EQ(places.exitCode, 0) << places.errors;
    std::istringstream lines(places.output);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> f = Fields(line);
        // Handle, block, x, y, rotation and scale are required; attributes follow from the seventh
        // field on.
        if (f.size() < 6) continue;
        PlacedInsert& insert = found[f[0]];
        // Replaces the whole record, xdata included, which is why the places are read before the
        // xdata.
        insert = {f[1], std::stod(f[2]), std::stod(f[3]), std::stod(f[4]), std::stod(f[5]), {}, {}};
        for (size_t i = 6; i < f.size(); ++i) {
            // The first bar parts the tag from the rest: "ГОСТ|1|1" is stored under ГОСТ as "1|1".
            const size_t bar = f[i].find('|');
            insert.attributes[f[i].substr(0, bar)] = f[i].substr(bar + 1);
        }
    }
    const kest::testing::ProgramResult xdata = Oracle("show", path("out.dxf"));
    EXPECT_EQ(xdata.exitCode, 0) << xdata.errors;
    std::istringstream data(xdata.output);
    for (std::string line; std::getline(data, line);) {
        const std::vector<std::string> f = Fields(line);
        // Handle and application name come first; the remaining fields are the values that text()
        // indexes.
        if (f.size() >= 2) found[f[0]].xdata[f[1]].assign(f.begin() + 2, f.end());
    }
    return found;
}
