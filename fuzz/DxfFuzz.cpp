// Any bytes as a DXF file: read into a drawing and, when they read, saved again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/dxf/DxfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AcDbDatabase database(false);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (platform::db::ReadDxfText(database, bytes) != Acad::eOk) return 0;
    static const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / "kest-fuzz-dxf.dxf";
    database.saveAs(platform::Utf8ToWide(saved.string()).c_str());
    return 0;
}
