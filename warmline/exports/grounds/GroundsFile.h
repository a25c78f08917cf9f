#pragma once
// The ground layers a project keeps for the START export, "Грунты.xml" beside its file: a
// root "grounds" with one "ground" per layer in level order, each with its level, name, code
// and purpose.

#include "converters/startui/soil/SoilLevel.h"
#include "platform/base/strings/CString.h"

namespace wl {

// "Грунты.xml" in the folder of the project file.
CString GroundsFilePath(const CString& projectFile);

// Adds the file's layers to the set, each level to two decimals as the file writes it, a
// level already there keeping its layer; false when the file cannot be read or has another
// root.
bool LoadGroundsFile(const CString& path, start::SoilLevels& grounds);
// Writes the set over the file, through a new file renamed over it.
bool SaveGroundsFile(const CString& path, const start::SoilLevels& grounds);

}  // namespace wl
