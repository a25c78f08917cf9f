/*
 * Holds the building data as a plain record behind a deep-copying pointer, so each copy of the
 * object has its own figures. The setters store what they are given, with no range check and
 * without recalculating other fields. SetWaterConsumption fills a whole group of fields from a
 * water-use norm, and a later call to a single setter can override any of them.
 */
#include "model/base/ConsumerInfo.h"

namespace wl::BaseModel {

struct CConsumerInfo::Data {
    int year = 0;
    std::wstring buildingProject;
    int floors = 0;
    double square = 0;
    int users = 0;
    int devices = 0;
    std::wstring type;
    // The one number that does not start at zero: a building whose k1 was never set reads 0.25.
    double k1 = 0.25;
    double k2 = 0;
    double qo = 0;
    double qTOTum = 0;
    double qHum = 0;
    double qTOTu = 0;
    double qHu = 0;
    double qTOThru = 0;
    double qHhru = 0;
    double qTOTo = 0;
    double qTOTohr = 0;
    double qCoHo = 0;
    double qCohrHohr = 0;
    // This field and photHour are no part of the norm. SetWaterConsumption leaves both alone, so
    // values stored under an earlier norm stay until they are set again.
    double photSec = 0;
    double photHour = 0;
    // Compares the doubles exactly: a qo computed as 0.1 + 0.2 differs from 0.3, and a NaN makes a
    // record unequal even to itself. photSec and photHour count too, so two buildings with the
    // same inputs differ once only one of them has had these filled in.
    bool operator==(const Data&) const = default;
};

// These four are defaulted here and not in the header because DeepPtr can create, copy and destroy
// a Data only where the type is complete.
CConsumerInfo::CConsumerInfo() = default;
CConsumerInfo::CConsumerInfo(const CConsumerInfo& other) = default;
CConsumerInfo& CConsumerInfo::operator=(const CConsumerInfo& other) = default;
CConsumerInfo::~CConsumerInfo() = default;

int CConsumerInfo::GetYear() const { return m_Data->year; }
void CConsumerInfo::SetYear(int year) { m_Data->year = year; }
// Points into the stored string, so it holds only until the project is set again or the object is
// assigned to or destroyed.
const wchar_t* CConsumerInfo::GetBuildingProject() const { return m_Data->buildingProject.c_str(); }
void CConsumerInfo::SetBuildingProject(const wchar_t* project) {
    // Null becomes empty text, as a std::wstring must not be assigned from a null pointer.
    m_Data->buildingProject = project != nullptr ? project : L"";
}
int CConsumerInfo::GetFloors() const { return m_Data->floors; }
void CConsumerInfo::SetFloors(int floors) { m_Data->floors = floors; }
double CConsumerInfo::GetSquare() const { return m_Data->square; }
void CConsumerInfo::SetSquare(double square) { m_Data->square = square; }
int CConsumerInfo::GetUsers() const { return m_Data->users; }
void CConsumerInfo::SetUsers(int users) { m_Data->users = users; }
int CConsumerInfo::GetDevices() const { return m_Data->devices; }
void CConsumerInfo::SetDevices(int devices) { m_Data->devices = devices; }
// Refers to the live field: a later SetType or SetWaterConsumption shows through it.
const std::wstring& CConsumerInfo::GetType() const { return m_Data->type; }
void CConsumerInfo::SetType(const std::wstring& type) { m_Data->type = type; }
double CConsumerInfo::GetK1() const { return m_Data->k1; }
void CConsumerInfo::SetK1(double k1) { m_Data->k1 = k1; }
double CConsumerInfo::GetK2() const { return m_Data->k2; }
void CConsumerInfo::SetK2(double k2) { m_Data->k2 = k2; }
double CConsumerInfo::GetQo() const { return m_Data->qo; }
void CConsumerInfo::SetQo(double qo) { m_Data->qo = qo; }
double CConsumerInfo::GetQTOTum() const { return m_Data->qTOTum; }
void CConsumerInfo::SetQTOTum(double value) { m_Data->qTOTum = value; }
double CConsumerInfo::GetQHum() const { return m_Data->qHum; }
void CConsumerInfo::SetQHum(double value) { m_Data->qHum = value; }
double CConsumerInfo::GetQTOTu() const { return m_Data->qTOTu; }
void CConsumerInfo::SetQTOTu(double value) { m_Data->qTOTu = value; }
double CConsumerInfo::GetQHu() const { return m_Data->qHu; }
void CConsumerInfo::SetQHu(double value) { m_Data->qHu = value; }
double CConsumerInfo::GetQTOThru() const { return m_Data->qTOThru; }
void CConsumerInfo::SetQTOThru(double value) { m_Data->qTOThru = value; }
double CConsumerInfo::GetQHhru() const { return m_Data->qHhru; }
void CConsumerInfo::SetQHhru(double value) { m_Data->qHhru = value; }
double CConsumerInfo::GetQTOTo() const { return m_Data->qTOTo; }
void CConsumerInfo::SetQTOTo(double value) { m_Data->qTOTo = value; }
double CConsumerInfo::GetQTOTohr() const { return m_Data->qTOTohr; }
void CConsumerInfo::SetQTOTohr(double value) { m_Data->qTOTohr = value; }
double CConsumerInfo::GetQCoHo() const { return m_Data->qCoHo; }
void CConsumerInfo::SetQCoHo(double value) { m_Data->qCoHo = value; }
double CConsumerInfo::GetQCohrHohr() const { return m_Data->qCohrHohr; }
void CConsumerInfo::SetQCohrHohr(double value) { m_Data->qCohrHohr = value; }
double CConsumerInfo::GetPhotSec() const { return m_Data->photSec; }
void CConsumerInfo::SetPhotSec(double value) { m_Data->photSec = value; }
double CConsumerInfo::GetPhotHour() const { return m_Data->photHour; }
// The counterpart of GetPhotHour; both use photHour.
void CConsumerInfo::SetPhotHouer(double value) { m_Data->photHour = value; }

// Zeros in the norm are copied like other values, so no water figure of the previous norm
// survives. No link to the norm is kept: after it changes, call this again to bring the new
// figures in.
void CConsumerInfo::SetWaterConsumption(const WaterConsumption& norm) {
    Data& d = *m_Data;
    d.type = norm.m_ConsumerType;
    d.qTOTum = norm.m_QTOTum;
    d.qHum = norm.m_QHum;
    d.qTOTu = norm.m_QTOTu;
    d.qHu = norm.m_QHu;
    d.qTOThru = norm.m_QTOThru;
    d.qHhru = norm.m_QHhru;
    d.qTOTo = norm.m_QTOTo;
    d.qTOTohr = norm.m_QTOTohr;
    d.qCoHo = norm.m_QCoHo;
    d.qCohrHohr = norm.m_QCohrHohr;
}

bool operator==(const CConsumerInfo& a, const CConsumerInfo& b) { return *a.m_Data == *b.m_Data; }

}  // namespace wl::BaseModel
