// The host loads the modeler's library (and the kernel it links) for a drawing that holds a
// solid, and for no other: the dynamic loader's own account of the files it opens tells.

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

struct DrawingCase {
    const char* name;
    const char* entity;  // the one entity of model space, after its type
    bool loadsTheModeler;
};

void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

const DrawingCase kDrawings[] = {
    {"Line", "LINE\n5\n2A\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n", false},
    {"Solid", "3DSOLID\n5\n2A\n8\n0\n", true},
};

class ModelerOnDemand : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(ModelerOnDemand, IsLoadedOnlyForADrawingThatHoldsASolid) {
    const kest::testing::TempFolder folder;
    const std::string source = (folder / "source.dxf").string();
    const std::string saved = (folder / "saved.dxf").string();
    kest::testing::WriteBytes(source, std::string("0\nSECTION\n2\nENTITIES\n0\n") +
                                          GetParam().entity + "0\nENDSEC\n0\nEOF\n");
    kest::testing::WriteBytes(folder / "run.scr", "; nothing but a save\n");
    const auto run =
        kest::testing::RunProgram({"/usr/bin/env", "LD_DEBUG=files", KEST_CADHOST, "--open", source,
                                   "--script", (folder / "run.scr").string(), "--save", saved});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(run.errors.find("libPlatformSolids") != std::string::npos, GetParam().loadsTheModeler)
        << run.errors.substr(0, 2000);
    const std::string written = kest::testing::ReadBytes(saved);
    EXPECT_NE(written.find(GetParam().loadsTheModeler ? "3DSOLID" : "LINE"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Drawings, ModelerOnDemand, ::testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
