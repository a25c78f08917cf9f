#pragma once
// The cellar data of the network objects on a profile: one class over a kind row. The row
// gives the kind's records on the profile and answers each key by its tables of values and
// texts; a key no table names gives false and appends nothing. Ranges give false. The records
// are taken once a session and filed by station, as a cellar asks at every station in turn.

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/ConnectInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "warmline/cellar-data/ProfData.h"

class CKestObject;
class CProfInfo;

namespace wl {

class CWLDraft;

// A value of the record; the profile's geometry turns drawing distances into metres.
template <class Record>
struct CellarValueRow {
    const wchar_t* key;
    double (*value)(const Record& record, const CProfInfo& geometry);
};

// A text of the record; none when the record does not show it.
template <class Record>
struct CellarTextRow {
    const wchar_t* key;
    std::optional<CString> (*text)(const Record& record, bool sourceFlag);
};

// The rows of one kind: its records on a profile, where each is found, and what it answers.
template <class Record>
struct NetObjectKind {
    using RecordType = Record;
    // The profile's records in the order its collection holds them.
    std::vector<Record> (*records)(CWLDraft& draft, CKestObject* profile);
    // Where a record stands; it answers at no station more than 1e-6 away.
    double (*station)(const Record& record);
    bool (*at)(const Record& record, double station);
    std::span<const CellarValueRow<Record>> values;
    std::span<const CellarTextRow<Record>> texts;
};

extern const NetObjectKind<CameraInfo> kWellCellarKind;
extern const NetObjectKind<IntersectInfo> kIntersectCellarKind;
extern const NetObjectKind<CharPointInfo> kCharPntCellarKind;
extern const NetObjectKind<ConnectInfo> kConnectCellarKind;
extern const NetObjectKind<SLSupportInfo> kSupportCellarKind;
extern const NetObjectKind<FixedSupportInfo> kFixedSupportCellarKind;
extern const NetObjectKind<CompensatorInfo> kJackCellarKind;
extern const NetObjectKind<AbonentInfo> kAbonentCellarKind;
extern const NetObjectKind<PumpPlantInfo> kPumpStCellarKind;
// A drop is a vertical trace of the profile.
extern const NetObjectKind<CHeatMainSegment> kOverfallCellarKind;

// The answers of a record alone, for the records no collection holds yet.
template <class Record>
bool CellarValue(const NetObjectKind<Record>& kind, const CString& key, const Record& record,
                 const CProfInfo& geometry, double& value) {
    for (const CellarValueRow<Record>& row : kind.values) {
        if (key != row.key) continue;
        value = row.value(record, geometry);
        return true;
    }
    return false;
}

template <class Record>
std::optional<CString> CellarText(const NetObjectKind<Record>& kind, const CString& key,
                                  const Record& record, bool sourceFlag) {
    for (const CellarTextRow<Record>& row : kind.texts)
        if (key == row.key) return row.text(record, sourceFlag);
    return std::nullopt;
}

template <const auto& Kind>
class CNetObjectData : public CBaseProfData {
public:
    using Record = typename std::remove_cvref_t<decltype(Kind)>::RecordType;

    // Only the consumers' and sources' names look at the flag.
    explicit CNetObjectData(bool sourceFlag = false) : m_sourceFlag(sourceFlag) {}

    bool GetPointValues(double station, std::vector<double>& values) override {
        const Record* record = nullptr;
        const CProfInfo* geometry = Find(record, station);
        double value = 0.0;
        if (geometry == nullptr || !CellarValue(Kind, Key(), *record, *geometry, value))
            return false;
        values.push_back(value);
        return true;
    }
    bool GetPointTexts(double station, std::vector<CString>& texts) override {
        const Record* record = nullptr;
        if (Find(record, station) == nullptr) return false;
        const std::optional<CString> text = CellarText(Kind, Key(), *record, m_sourceFlag);
        if (!text) return false;
        texts.push_back(*text);
        return true;
    }
    bool GetRangeValue(double, double, double&) override { return false; }
    bool GetRangeText(double, double, CString&) override { return false; }

private:
    // The profile's geometry once the record is found; null without profile, session or
    // record. The first record in collection order that answers at the station.
    const CProfInfo* Find(const Record*& record, double station);
    void TakeRecords(CWLDraft& draft);

    bool m_sourceFlag;
    // The session the records were taken from.
    CWLDraft* m_takenFrom = nullptr;
    std::vector<Record> m_records;
    // Each record's station and position in m_records, by station.
    std::vector<std::pair<double, std::size_t>> m_byStation;
};

using CWellData = CNetObjectData<kWellCellarKind>;
using CIntersectData = CNetObjectData<kIntersectCellarKind>;
using CCharPntData = CNetObjectData<kCharPntCellarKind>;
using CConnectData = CNetObjectData<kConnectCellarKind>;
using CSupportData = CNetObjectData<kSupportCellarKind>;
using CFixedSupportData = CNetObjectData<kFixedSupportCellarKind>;
using CJackData = CNetObjectData<kJackCellarKind>;
using CAbonentData = CNetObjectData<kAbonentCellarKind>;
using CPumpStData = CNetObjectData<kPumpStCellarKind>;
using COverfallData = CNetObjectData<kOverfallCellarKind>;

extern template class CNetObjectData<kWellCellarKind>;
extern template class CNetObjectData<kIntersectCellarKind>;
extern template class CNetObjectData<kCharPntCellarKind>;
extern template class CNetObjectData<kConnectCellarKind>;
extern template class CNetObjectData<kSupportCellarKind>;
extern template class CNetObjectData<kFixedSupportCellarKind>;
extern template class CNetObjectData<kJackCellarKind>;
extern template class CNetObjectData<kAbonentCellarKind>;
extern template class CNetObjectData<kPumpStCellarKind>;
extern template class CNetObjectData<kOverfallCellarKind>;

}  // namespace wl
