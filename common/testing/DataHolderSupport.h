#pragma once
// A small data holder and a configuration for the tests of the data-file
// frame, with a log whose lines the test can read.

#include <memory>
#include <vector>

#include "common/data/BaseConfig.h"
#include "common/data/BaseHolder.h"

namespace holdertest {

using LogLines = std::vector<CString>;

class RecordingLog : public kest::IDataHolderLog {
public:
    RecordingLog(std::shared_ptr<LogLines> lines, std::shared_ptr<bool> deleted = nullptr)
        : m_lines(std::move(lines)), m_deleted(std::move(deleted)) {}
    ~RecordingLog() override {
        if (m_deleted) *m_deleted = true;
    }
    void AddMessage(const CString& line) override { m_lines->push_back(line); }

private:
    std::shared_ptr<LogLines> m_lines;
    std::shared_ptr<bool> m_deleted;
};

// <Pipe version="2.1"><!-- comment --><Name>..</Name><Length>..</Length>
// <Count>..</Count><Active>..</Active><Size diameter=".." steel=".."/></Pipe>
class CPipeHolder : public kest::CBaseHolder {
public:
    CPipeHolder() : CBaseHolder(2, 1) {}

    CString name = L"default";
    double length = 1.0;
    int count = 1;
    bool active = false;
    double diameter = 0.1;
    bool steel = false;
    CString comment;
    bool readOnly = false;
    bool failSaving = false;
    unsigned int loadedMinor = 99;

    const CString& GetComment() const override { return comment; }
    bool IsReadOnly() const override { return readOnly; }

protected:
    const CString& GetRootTag() const override {
        static const CString tag = L"Pipe";
        return tag;
    }

    // Reads straight into the members, so a failure half-way changes some.
    bool LoadData(CMarkup& document, unsigned int minorVersion) override {
        loadedMinor = minorVersion;
        if (!LoadTag(document, L"Name", name) || !LoadTag(document, L"Length", length) ||
            !LoadTag(document, L"Count", count) || !LoadTag(document, L"Active", active) ||
            !document.FindElem(L"Size")) {
            return false;
        }
        return LoadAttrib(document, L"diameter", diameter) && LoadAttrib(document, L"steel", steel);
    }

    bool SaveData(CMarkup& document) override {
        if (failSaving) return false;
        return SaveTag(document, L"Name", name) && SaveTag(document, L"Length", length) &&
               SaveTag(document, L"Count", count) && SaveTag(document, L"Active", active) &&
               SaveTag(document, L"Size", L"") && SaveAttrib(document, L"diameter", diameter) &&
               SaveAttrib(document, L"steel", steel);
    }
};

// A holder of the interface only.
class CForeignHolder : public kest::IDataHolder {
public:
    void Load() override { ++loads; }
    void Save() override { ++saves; }
    bool IsLoaded() const override { return loads > 0; }
    bool IsSaved() const override { return saves > 0; }

    int loads = 0;
    int saves = 0;
};

class CTestConfig : public kest::CBaseConfig {
public:
    using CBaseConfig::RegisterHolder;
    using CBaseConfig::RegisterHolderLog;
};

}  // namespace holdertest
