#include "model/base/WaterConsumptionHolder.h"

#include <optional>
#include <utility>

#include "model/base/FileText.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"water-consumption";
constexpr const wchar_t* kConsumer = L"consumer";
constexpr const wchar_t* kName = L"name";
constexpr const wchar_t* kMeter = L"meter";
constexpr const wchar_t* kUser = L"user";
constexpr const wchar_t* kDevice = L"device";

// One element of a group and its two figures.
struct Pair {
    const wchar_t* tag;
    const wchar_t* firstAttribute;
    double WaterConsumption::*first;
    const wchar_t* secondAttribute;
    double WaterConsumption::*second;
};

const Pair kUserFigures[] = {
    {L"mid-day", L"t", &WaterConsumption::m_QTOTum, L"h", &WaterConsumption::m_QHum},
    {L"max-day", L"t", &WaterConsumption::m_QTOTu, L"h", &WaterConsumption::m_QHu},
    {L"max-hour", L"t", &WaterConsumption::m_QTOThru, L"h", &WaterConsumption::m_QHhru},
};

const Pair kDeviceFigures[] = {
    {L"total", L"s", &WaterConsumption::m_QTOTo, L"h", &WaterConsumption::m_QTOTohr},
    {L"c-hot", L"s", &WaterConsumption::m_QCoHo, L"h", &WaterConsumption::m_QCohrHohr},
};

class NormReader {
public:
    explicit NormReader(CMarkup& xml) : m_xml(xml) {}

    // The norm of the current "consumer", or none with the missing element named.
    std::optional<WaterConsumption> Read(CString& missing) {
        WaterConsumption norm;
        norm.m_ConsumerType = m_xml.GetAttrib(kName).str();
        m_xml.IntoElem();
        if (!Find(kMeter, missing)) return std::nullopt;
        norm.m_Meter = m_xml.GetAttrib(kName).str();
        if (!ReadGroup(kUser, kUserFigures, norm, missing)) return std::nullopt;
        if (!ReadGroup(kDevice, kDeviceFigures, norm, missing)) return std::nullopt;
        m_xml.OutOfElem();
        return norm;
    }

private:
    bool Find(const wchar_t* tag, CString& missing) {
        if (m_xml.FindElem(tag)) return true;
        missing = tag;
        return false;
    }

    template <std::size_t N>
    bool ReadGroup(const wchar_t* tag, const Pair (&figures)[N], WaterConsumption& norm,
                   CString& missing) {
        if (!Find(tag, missing)) return false;
        m_xml.IntoElem();
        for (const Pair& pair : figures) {
            if (!Find(pair.tag, missing)) return false;
            norm.*pair.first = file::ReadReal(m_xml.GetAttrib(pair.firstAttribute));
            norm.*pair.second = file::ReadReal(m_xml.GetAttrib(pair.secondAttribute));
        }
        m_xml.OutOfElem();
        return true;
    }

    CMarkup& m_xml;
};

}  // namespace

struct CWaterConsumptionHolder::Data {
    ConsumptionMap norms;
    const double* hotWater = nullptr;
    const double* coldWater = nullptr;
    const double* loss = nullptr;
    CString error;
};

CWaterConsumptionHolder::CWaterConsumptionHolder() = default;
CWaterConsumptionHolder::CWaterConsumptionHolder(const CWaterConsumptionHolder& other) = default;
CWaterConsumptionHolder& CWaterConsumptionHolder::operator=(const CWaterConsumptionHolder& other) =
    default;
CWaterConsumptionHolder::~CWaterConsumptionHolder() = default;

bool CWaterConsumptionHolder::Load(const wchar_t* path) {
    CMarkup xml;
    if (!file::OpenRoot(xml, path, kRoot, m_Data->error)) return false;
    ConsumptionMap read;
    NormReader reader(xml);
    xml.IntoElem();
    while (xml.FindElem(kConsumer)) {
        const CString kind = xml.GetAttrib(kName);
        CString missing;
        std::optional<WaterConsumption> norm = reader.Read(missing);
        if (!norm) {
            m_Data->error = file::FileError(
                path, L"consumer '" + kind + L"' has no <" + missing + L"> where it is expected");
            return false;
        }
        read[norm->m_ConsumerType] = std::move(*norm);
    }
    for (auto& [kind, norm] : read) m_Data->norms[kind] = std::move(norm);
    m_Data->error.Empty();
    return true;
}

const CString& CWaterConsumptionHolder::GetError() const { return m_Data->error; }

const WaterConsumption& CWaterConsumptionHolder::GetConsumption(const std::wstring& kind) const {
    static const WaterConsumption kNone;
    const auto found = m_Data->norms.find(kind);
    return found != m_Data->norms.end() ? found->second : kNone;
}

const CWaterConsumptionHolder::ConsumptionMap& CWaterConsumptionHolder::GetConsumptionMap() const {
    return m_Data->norms;
}

void CWaterConsumptionHolder::SetTHotWater(const double* temperature) {
    m_Data->hotWater = temperature;
}
void CWaterConsumptionHolder::SetTColdWater(const double* temperature) {
    m_Data->coldWater = temperature;
}
void CWaterConsumptionHolder::SetWaterLoss(const double* loss) { m_Data->loss = loss; }
const double* CWaterConsumptionHolder::GetTHotWatar() const { return m_Data->hotWater; }
const double* CWaterConsumptionHolder::GetTColdWater() const { return m_Data->coldWater; }
const double* CWaterConsumptionHolder::GetWaterLoss() const { return m_Data->loss; }

}  // namespace wl::BaseModel
