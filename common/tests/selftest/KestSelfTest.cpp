// The self-check of the units library: runs the test entry points of the families named
// on the command line (all fourteen when none is), writing their result files on drive D
// (its folder made when missing), and exits non-zero when any family reports an error or
// loses its file.

#include <iostream>
#include <string>
#include <vector>

#include "common/selftest/SelfTestProgram.h"
#include "platform/base/strings/Utf8.h"

int main(int argc, char** argv) {
    std::vector<std::wstring> families;
    for (int i = 1; i < argc; ++i) families.push_back(platform::Utf8ToWide(argv[i]));
    std::vector<kest::selftest::NamedEntryPoint> selected;
    if (!kest::selftest::SelectEntryPoints(families, selected)) {
        std::cerr << "usage: KestSelfTest [family...]; families are Length, Density, Force, "
                     "Mass, PlaneAngle, Pressure, Time, Volume, AngularCompliance, Area, "
                     "LinearCompliance, UnitWeight, Torque, Power\n";
        return 2;
    }
    if (std::string error; !kest::selftest::MakeDriveFolder(error)) {
        std::cerr << "KestSelfTest: " << error << '\n';
        return 1;
    }
    return kest::selftest::RunEntryPoints(selected, std::cout);
}
