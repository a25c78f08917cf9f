// Any bytes as a DXF file, read from memory and through the file reader that opens
// drawings: both must agree, and a drawing that reads is saved, read again and saved again
// to the same text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/dxf/DxfReader.h"
#include "platform/db/testing/HandSeed.h"

namespace {

using kest::fuzz::Require;

std::wstring Wide(const std::filesystem::path& file) { return platform::Utf8ToWide(file.string()); }

// The saved text, or nothing when the drawing cannot be saved in its version.
std::optional<std::string> Saved(AcDbDatabase& database, const char* name) {
    const std::filesystem::path file = kest::fuzz::InputFile(name);
    if (database.saveAs(Wide(file).c_str()) != Acad::eOk) return std::nullopt;
    return dbtest::WithoutHandSeed(kest::fuzz::ReadOutput(file));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AcDbDatabase fromMemory(false);
    const Acad::ErrorStatus memoryStatus = platform::db::ReadDxfText(
        fromMemory, std::string(reinterpret_cast<const char*>(data), size));
    AcDbDatabase fromFile(false);
    const Acad::ErrorStatus fileStatus =
        fromFile.readDwgFile(Wide(kest::fuzz::WriteInput(data, size, "input.dxf")).c_str());
    Require(memoryStatus == fileStatus, "the file reader and the memory reader disagree");
    if (fileStatus != Acad::eOk) return 0;

    const std::optional<std::string> saved = Saved(fromFile, "saved.dxf");
    Require(Saved(fromMemory, "memory.dxf") == saved, "the two readers' drawings save apart");
    if (!saved) return 0;
    AcDbDatabase reread(false);
    Require(reread.readDwgFile(Wide(kest::fuzz::InputFile("saved.dxf")).c_str()) == Acad::eOk,
            "a saved drawing does not read");
    Require(Saved(reread, "resaved.dxf") == saved, "a saved drawing saves again differently");
    return 0;
}
