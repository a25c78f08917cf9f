#pragma once
// The data of one profile's cellar as the cellar module asks it: the vocabulary of object
// types and keys, the stations of a section and the data object of each (type, key) pair.
// The adapter owns what it hands out; a data object is made once per pair. An adapter on no
// profile only tells the vocabulary.

#include <map>
#include <memory>
#include <vector>

#include "warmline/cellar-data/ProfData.h"
#include "warmline/cellar-data/ProfSource.h"

namespace wl {

class CProfDezudiAdapter : public dezudi::IDezudiInterface {
public:
    explicit CProfDezudiAdapter(profile::CProfObject* profile = nullptr) : m_profile(profile) {}
    CProfDezudiAdapter(const CProfDezudiAdapter&) = delete;
    CProfDezudiAdapter& operator=(const CProfDezudiAdapter&) = delete;
    virtual ~CProfDezudiAdapter() = default;

    dezudi::IDezudiSource* CreateSource(const CDataKeys& keys) override;
    dezudi::IDezudiData* GetData(const std::pair<CString, CString>& valueKey) override;
    std::vector<CString> GetObjectTypes() override;
    std::vector<CString> GetPositionKeys(const CString& objectType) override;
    std::vector<CString> GetValueObjectTypes() override { return GetObjectTypes(); }
    std::vector<CString> GetValueKeys(const CString& objectType) override;
    std::vector<CString> GetRangeKeys(const CString& objectType) override;

    profile::CProfObject* GetProfile() const { return m_profile; }

private:
    profile::CProfObject* m_profile;
    std::map<CString, std::unique_ptr<CBaseProfData>> m_data;
    std::vector<std::unique_ptr<CProfSource>> m_sources;
};

}  // namespace wl
