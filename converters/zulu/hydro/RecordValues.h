#pragma once
// One field as the text of its exchange-record key, and read back from that text.

#include "converters/zulu/hydro/WaterRecordKeys.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

CString RecordText(const RecordKey& key, int value);
CString RecordText(const RecordKey& key, double value);
CString RecordText(const RecordKey& key, const CString& value);
template <Enumeration Enum>
CString RecordText(const RecordKey& key, Enum value) {
    return RecordText(key, static_cast<int>(value));
}

// A number is read as its leading part ("3,0" as an integer is 3); a text with none leaves the
// field alone and gives false, since a damaged record must not be calculated with zeros.
bool ReadRecordText(const RecordKey& key, const CString& text, int& value);
bool ReadRecordText(const RecordKey& key, const CString& text, double& value);
bool ReadRecordText(const RecordKey& key, const CString& text, CString& value);
template <Enumeration Enum>
bool ReadRecordText(const RecordKey& key, const CString& text, Enum& value) {
    int number = 0;
    if (!ReadRecordText(key, text, number)) return false;
    value = static_cast<Enum>(number);
    return true;
}

}  // namespace zuluRunner::hydro
