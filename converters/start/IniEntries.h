#pragma once
// Where saved keys go: a section of the in-memory INI file, or the file's bytes as they come.

#include <string>

// The entries of one section, in the order they are added.
class CIniEntries {
public:
    virtual ~CIniEntries() = default;
    // Names repeat freely.
    virtual void Add(const std::wstring& name, const std::wstring& value) = 0;
};
