// The surface classes the library only names, and the library's module entry.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "geometry/curves/NamedSurfaces.h"
#include "platform/rx/AcRx.h"

namespace kest::geometry {
namespace {

// These checks run at compile time: a broken one stops the build instead of failing the test.
TEST(SurfaceKinds, OnlyDerivedSurfacesCanBeMade) {
    static_assert(!std::is_default_constructible_v<CSurface>);
    static_assert(!std::is_default_constructible_v<CSphere>);
    static_assert(std::is_base_of_v<CSurface, CSphere>);
    static_assert(std::has_virtual_destructor_v<CSphere>);
    static_assert(std::is_base_of_v<CSurface, CCone> && std::is_base_of_v<CSurface, CCylinder>);
}

TEST(ModuleEntry, EveryMessageIsAnsweredAsDone) {
    // Searches the symbols already loaded into the process by their unmangled name, so the entry
    // has to be exported with C linkage.
    const auto entry =
        reinterpret_cast<AcRxEntryPointFunc>(::dlsym(RTLD_DEFAULT, "acrxEntryPoint"));
    ASSERT_NE(entry, nullptr) << "the library exports no module entry";
    int appId = 0;
    // Walks the message codes as plain integers, both ends included; appId only supplies an
    // address to pass.
    for (int message = AcRx::kNullMsg; message <= AcRx::kEndDialogMsg; ++message)
        EXPECT_EQ(entry(static_cast<AcRx::AppMsgCode>(message), &appId), AcRx::kRetOK);
}

}  // namespace
}  // namespace kest::geometry
