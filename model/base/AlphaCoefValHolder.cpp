#include "model/base/AlphaCoefValHolder.h"

#include <iterator>

#include "common/text/Tokens.h"
#include "model/base/FileText.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"coef";
constexpr const wchar_t* kLess200 = L"n-less-200";
constexpr const wchar_t* kProbabilities = L"p";
constexpr const wchar_t* kRow = L"a";
constexpr const wchar_t* kDevices = L"n";
constexpr const wchar_t* kValue = L"val";
constexpr const wchar_t* kMore200 = L"n-more-200";
constexpr const wchar_t* kProductRow = L"npa";
constexpr const wchar_t* kProduct = L"np";
constexpr const wchar_t* kAlpha = L"a";
constexpr double kTolerance = 1e-6;

// The reals of a list "0.1|0.2|": every piece between the separators that
// holds more than blanks, the last one also without a closing "|".
std::vector<double> ReadList(const CString& text) {
    std::vector<double> values;
    for (CString piece : cmnCommonFuncs::TokenString(text, L"|")) {
        if (!piece.Trim().IsEmpty()) values.push_back(file::ReadReal(piece));
    }
    return values;
}

}  // namespace

struct CAlphaCoefValHolder::Data {
    std::vector<double> pVec;
    TableLess200 less200;
    TableMore200 more200;
    CString error;
};

CAlphaCoefValHolder::CAlphaCoefValHolder() = default;
CAlphaCoefValHolder::CAlphaCoefValHolder(const CAlphaCoefValHolder& other) = default;
CAlphaCoefValHolder& CAlphaCoefValHolder::operator=(const CAlphaCoefValHolder& other) = default;
CAlphaCoefValHolder::~CAlphaCoefValHolder() = default;

bool CAlphaCoefValHolder::Load(const wchar_t* path) {
    CMarkup xml;
    Data& data = *m_Data;
    if (!file::OpenRoot(xml, path, kRoot, data.error)) return false;
    auto lacks = [&](const wchar_t* parent, const wchar_t* part) {
        data.error = file::FileError(path, CString(L"<") + parent + L"> has no <" + part + L">");
        return false;
    };
    xml.IntoElem();
    if (!xml.FindElem(kLess200)) return lacks(kRoot, kLess200);
    xml.IntoElem();
    if (!xml.FindElem(kProbabilities)) return lacks(kLess200, kProbabilities);
    std::vector<double> pVec = ReadList(xml.GetAttrib(kValue));
    TableLess200 less200;
    while (xml.FindElem(kRow)) {
        less200[file::ReadInt(xml.GetAttrib(kDevices))] = ReadList(xml.GetAttrib(kValue));
    }
    xml.OutOfElem();
    if (!xml.FindElem(kMore200)) return lacks(kRoot, kMore200);
    TableMore200 more200;
    xml.IntoElem();
    while (xml.FindElem(kProductRow)) {
        more200.emplace(file::ReadReal(xml.GetAttrib(kProduct)),
                        file::ReadReal(xml.GetAttrib(kAlpha)));
    }
    data.pVec = std::move(pVec);
    data.less200 = std::move(less200);
    data.more200 = std::move(more200);
    data.error.Empty();
    return true;
}

const CString& CAlphaCoefValHolder::GetError() const { return m_Data->error; }

void CAlphaCoefValHolder::GetCoefLess200(CalculationInfoLess200& info) const {
    const TableLess200& table = m_Data->less200;
    if (table.empty()) return;
    info.pVec.clear();
    info.coefN.clear();
    info.coefNNext.clear();
    const int devices = info.n;
    if (devices >= 1 && devices <= 39) {
        info.n = devices - devices % 2;
        info.nNext = info.n + 2;
    } else if (devices >= 40 && devices <= 200) {
        info.n = devices - devices % 5;
        info.nNext = info.n + 5;
    } else {
        return;
    }
    info.pVec = m_Data->pVec;
    if (const auto row = table.find(info.n); row != table.end()) info.coefN = row->second;
    if (const auto row = table.find(info.nNext); row != table.end()) info.coefNNext = row->second;
}

void CAlphaCoefValHolder::GetCoefMore200(CalculationInfoMore200& info) const {
    const TableMore200& table = m_Data->more200;
    if (table.size() < 2) return;
    for (auto row = table.begin(), next = std::next(row); next != table.end(); ++row, ++next) {
        if (info.np - row->first > kTolerance && info.np - next->first < kTolerance) {
            if (row->first > kTolerance) info.np = row->first;
            info.coefNp = row->second;
            info.npNext = next->first;
            info.coefNpNext = next->second;
            return;
        }
    }
}

const std::vector<double>& CAlphaCoefValHolder::GetPVec() const { return m_Data->pVec; }

const CAlphaCoefValHolder::TableLess200& CAlphaCoefValHolder::GetCoefValNLess200() const {
    return m_Data->less200;
}

const CAlphaCoefValHolder::TableMore200& CAlphaCoefValHolder::GetCoefValNMore200() const {
    return m_Data->more200;
}

}  // namespace wl::BaseModel
