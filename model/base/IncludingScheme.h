#pragma once
// The connection schemes of consumers, read from the scheme file.

#include <map>

#include "model/base/DeepPtr.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

class IncludingScheme {
public:
    static const int s_Version = 1;

    IncludingScheme();
    IncludingScheme(const IncludingScheme& other);
    IncludingScheme& operator=(const IncludingScheme& other);
    ~IncludingScheme();

    int GetNum() const;
    void SetNum(int num);
    bool IsClosed() const;
    void SetClosed(bool closed);
    // The full path of the file that shows the scheme.
    const wchar_t* GetPath() const;
    void SetPath(const wchar_t* path);

    friend bool operator==(const IncludingScheme& a, const IncludingScheme& b);

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

class CIncludingSchemeHolder {
public:
    using SchemeMap = std::map<int, IncludingScheme>;

    CIncludingSchemeHolder();
    CIncludingSchemeHolder(const CIncludingSchemeHolder& other);
    CIncludingSchemeHolder& operator=(const CIncludingSchemeHolder& other);
    ~CIncludingSchemeHolder();

    // Replaces the schemes by those of the file; a file of a version below 1
    // holds none. A file that cannot be read, is not well-formed or is not a
    // scheme file leaves the schemes as they were; GetError tells why.
    bool Load(const wchar_t* path);
    const CString& GetError() const;

    const SchemeMap& GetIncludingSchemes() const;

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
