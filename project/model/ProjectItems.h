#pragma once
// The value types through which projects, virtual folders and files reach the host.

#include <array>
#include <cstdint>

#include "platform/base/strings/CString.h"

namespace kest::project {

// The title-block attributes; a file's own stamp keeps only what differs from the project's.
struct StampAttributes {
    CString develop, zavGroup, glavSpec, nachOtdela, nControl, gip, code, project1, project2, desc1,
        desc2, name1, name2, stadia, list, listov, company1, company2;

    static constexpr int kFieldCount = 18;
    struct Field {
        CString StampAttributes::*member;
        const wchar_t* element;
    };
    // The fields in their stored order, with their element names.
    static const std::array<Field, kFieldCount>& Fields();

    CString& operator[](int index) { return this->*Fields()[index].member; }
    const CString& operator[](int index) const { return this->*Fields()[index].member; }
    bool IsEmpty() const;
    friend bool operator==(const StampAttributes& a, const StampAttributes& b) = default;
};

class ProjectItem {
public:
    enum Type { Solution = 0, Project = 1, Folder = 2, Filter = 3, File = 4, DiskFile = 5 };

    ProjectItem() = default;
    ProjectItem(const CString& itemName, const CString& itemPath, const CString& itemDescription)
        : name(itemName), path(itemPath), description(itemDescription) {}
    ProjectItem(const ProjectItem&) = default;
    ProjectItem& operator=(const ProjectItem&) = default;
    virtual ~ProjectItem() = default;
    virtual Type IsA() const = 0;

    bool operator==(const ProjectItem& other) const {
        return name == other.name && path == other.path && description == other.description;
    }

    CString name;
    CString path;
    CString description;
};

class SolutionInfo : public ProjectItem {
public:
    using ProjectItem::ProjectItem;
    Type IsA() const override { return Solution; }
};

class ProjectInfo : public ProjectItem {
public:
    using ProjectItem::ProjectItem;
    Type IsA() const override { return Project; }
    std::int64_t value = 0;
};

class FolderInfo : public ProjectItem {
public:
    using ProjectItem::ProjectItem;
    Type IsA() const override { return Folder; }
    CString size, contents, created;
};

class ProjFilter : public ProjectItem {
public:
    using ProjectItem::ProjectItem;
    Type IsA() const override { return Filter; }
};

class ProjFile : public ProjectItem {
public:
    using ProjectItem::ProjectItem;
    Type IsA() const override { return File; }
    bool operator==(const ProjFile& other) const {
        return ProjectItem::operator==(other) && stamp == other.stamp;
    }
    StampAttributes stamp;
};

class DiskFileInfo : public ProjectItem {
public:
    using ProjectItem::ProjectItem;
    Type IsA() const override { return DiskFile; }
    CString size, created, modified, accessed;
};

}  // namespace kest::project
