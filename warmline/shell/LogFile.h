#pragma once
// The plug-in's session log: a text file in the data folder, each entry followed by "\n\r".
// A write never disturbs its caller: while the file is not open, or when the disk refuses,
// the entry is lost and nothing is raised.

#include "platform/base/files/StdioFile.h"
#include "platform/base/strings/CString.h"

namespace wl {

// Creates or empties the file and writes the time and the start entry.
bool OpenLog(CStdioFile* file, const CString& path);
// Writes the time and the stop entry, then closes the file.
void CloseLog(CStdioFile* file);

void WriteLog(CStdioFile* file, const CString& text);
void WriteLog(CStdioFile* file, const CString& text, int number);
void WriteLog(CStdioFile* file, const CString& text, double number);
void WriteLogPart(CStdioFile* file, const CString& text);
void WriteLogPart(CStdioFile* file, int number);
void WriteLogPart(CStdioFile* file, double number);
void WriteLogTime(CStdioFile* file);

// The log of the running plug-in, set by its start-up; null before, which every writer takes.
CStdioFile* GetLogFile();
void SetLogFile(CStdioFile* file);

}  // namespace wl
