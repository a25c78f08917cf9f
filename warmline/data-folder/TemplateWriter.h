#pragma once
// Writes a template drawing into the data folder with the platform's database: each block
// with its shapes on layer 0 and its preview icon.

#include <filesystem>

#include "platform/ge/ErrorStatus.h"
#include "warmline/data-folder/TemplateShapes.h"

class AcDbDatabase;

namespace wl::datafolder {

// Makes the file's folders; the first refusal of the database, or eFileAccessErr when a
// folder cannot be made.
Acad::ErrorStatus WriteTemplateDrawing(const TemplateDrawing& drawing,
                                       const std::filesystem::path& dataFolder);

// Saves the database as `file`, relative to the data folder, with its folders made first;
// eFileAccessErr when a folder cannot be made.
Acad::ErrorStatus SaveInDataFolder(AcDbDatabase& database, const std::filesystem::path& dataFolder,
                                   const wchar_t* file);

}  // namespace wl::datafolder
