#pragma once
// The catalogue of the system's error descriptions and its file: the parts they belong to,
// then one description per code.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::project {

struct ErrorItem {
    int code = 0;
    CString title;
    CString desc;
    int type = 0;  // 0 error, 1 warning, 2 information
    bool check = false;
    int part = 100;
    int priority = 10;

    bool operator==(int otherCode) const { return code == otherCode; }
    bool operator==(const ErrorItem& other) const { return code == other.code; }
    bool operator<(const ErrorItem& other) const { return priority < other.priority; }
};

class CErrorList {
public:
    // Replaces both lists by the file's; both stay empty when the file is not one.
    bool Load(const CString& path);
    bool Save(const CString& path);
    // The first item with the code; `item` is left alone when there is none.
    bool GetError(int code, ErrorItem& item) const;
    // Overwrites the first item with the item's code; nothing is appended.
    bool SetError(const ErrorItem& item);

    std::vector<ErrorItem> items;
    std::map<int, CString> parts;
};

}  // namespace kest::project
