/*
 * Declares the link between a model in memory and its file, along with the names used in that
 * file. An archiver is bound to one path and one model when it is constructed, and both Load and
 * Save work on that pair. Each of them reports success by its result and leaves the reason for a
 * failure in a shared error text.
 */
#pragma once
// Reads a base model from its model file and writes it back. Every entry keeps
// its id, so the links between the tables survive.

#include <string>

#include "model/base/BaseModel.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

// Holds no model data itself, so one object can load and save repeatedly. Because CBaseModel names
// it a friend, it can fill the tables without the checks of the public Add methods.
class CBaseModelArchiver {
public:
    // The archiver keeps a copy of the path, so a temporary text serves.
    CBaseModelArchiver(const wchar_t* filePath, CBaseModel& model);
    ~CBaseModelArchiver() = default;

    // The pointer leads into the archiver's own string and is valid only as long as the archiver
    // lives.
    const wchar_t* GetFilePath() const { return m_FilePath.c_str(); }

    // Replaces the model's tables by the file's. A file that cannot be read, is
    // not well-formed or has no root "model" leaves the model as it was;
    // GetError tells why. Entries the file does not describe fully are skipped.
    bool Load();
    // Writes the whole model over the file; the model is not touched.
    bool Save();
    // Refers to the text of the latest attempt, which the next Load or Save may change. Look at
    // the result of the call first and read this after a failure.
    const CString& GetError() const { return m_Error; }

    // Load requires this name for the root element. The names from here on are public so that code
    // outside the class can share one spelling. As static constexpr members they are implicitly
    // inline and need no definition in a source file.
    static constexpr const wchar_t* m_sModel = L"model";
    static constexpr const wchar_t* m_sVer = L"ver";
    static constexpr const wchar_t* m_sSystems = L"systems";
    static constexpr const wchar_t* m_sSystem = L"system";
    static constexpr const wchar_t* m_sNets = L"nets";
    static constexpr const wchar_t* m_sNet = L"net";
    static constexpr const wchar_t* m_sAgents = L"agents";
    static constexpr const wchar_t* m_sAgent = L"agent";
    // Differs from the next name by a single letter, as the other plural and singular pairs do,
    // and the compiler cannot notice a mix-up.
    static constexpr const wchar_t* m_sAgentsProp = L"agents-prop";
    static constexpr const wchar_t* m_sAgentProp = L"agent-prop";
    static constexpr const wchar_t* m_sSources = L"sources";
    static constexpr const wchar_t* m_sSource = L"source";
    static constexpr const wchar_t* m_sConsumers = L"consumers";
    static constexpr const wchar_t* m_sConsumer = L"consumer";
    static constexpr const wchar_t* m_sId = L"id";
    static constexpr const wchar_t* m_sN = L"n";
    static constexpr const wchar_t* m_sM = L"m";
    static constexpr const wchar_t* m_sT = L"t";
    static constexpr const wchar_t* m_sP = L"p";
    static constexpr const wchar_t* m_sG = L"g";
    static constexpr const wchar_t* m_sC = L"c";
    static constexpr const wchar_t* m_sH = L"h";
    static constexpr const wchar_t* m_sVal = L"val";
    static constexpr const wchar_t* m_sNum = L"num";
    static constexpr const wchar_t* m_sClosed = L"closed";
    static constexpr const wchar_t* m_sScheme = L"scheme";
    static constexpr const wchar_t* m_sNumber = L"number";
    static constexpr const wchar_t* m_sName = L"name";
    static constexpr const wchar_t* m_sPrp = L"prp";
    static constexpr const wchar_t* m_sDescription = L"description";
    static constexpr const wchar_t* m_sMarking = L"marking";
    static constexpr const wchar_t* m_sTemperature = L"temperature";
    static constexpr const wchar_t* m_sPressure = L"pressure";
    static constexpr const wchar_t* m_sFlags = L"flags";
    static constexpr const wchar_t* m_sForce = L"force";
    // XML names are case-sensitive, so the capital letter matters here, where other compound names
    // use a hyphen.
    static constexpr const wchar_t* m_sFromSource = L"fromSource";
    static constexpr const wchar_t* m_sPair = L"pair";
    static constexpr const wchar_t* m_sPairName = L"pair-name";
    static constexpr const wchar_t* m_sInfo = L"info";
    static constexpr const wchar_t* m_sLoads = L"loads";
    static constexpr const wchar_t* m_sHeat = L"heat";
    static constexpr const wchar_t* m_sHot = L"hot";
    static constexpr const wchar_t* m_sVent = L"vent";
    static constexpr const wchar_t* m_sTech = L"tech";
    static constexpr const wchar_t* m_sHotDischarge = L"hot-discharge";
    static constexpr const wchar_t* m_sHeatDischarge = L"heat-discharge";
    static constexpr const wchar_t* m_sVentDischarge = L"vent-discharge";
    static constexpr const wchar_t* m_sTechDischarge = L"tech-discharge";
    static constexpr const wchar_t* m_sDeltaP = L"delta-p";
    static constexpr const wchar_t* m_sSpeed = L"speed";
    static constexpr const wchar_t* m_sTKalorifer = L"t-kalorifer";
    static constexpr const wchar_t* m_sTColdWater = L"t-cold-water";
    static constexpr const wchar_t* m_sYear = L"year";
    static constexpr const wchar_t* m_sProjectType = L"project-type";
    static constexpr const wchar_t* m_sFloors = L"floors";
    static constexpr const wchar_t* m_sSquare = L"square";
    static constexpr const wchar_t* m_sUsers = L"users";
    static constexpr const wchar_t* m_sDevices = L"devices";
    static constexpr const wchar_t* m_sType = L"type";
    static constexpr const wchar_t* m_sK1 = L"k1";
    static constexpr const wchar_t* m_sK2 = L"k2";
    static constexpr const wchar_t* m_sQo = L"qo";
    // The names from here to the end are much alike, some differing only in a last letter or in
    // the place of a hyphen. Changing a text breaks the match with files already written under the
    // old one.
    static constexpr const wchar_t* m_sQTotUm = L"q-tot-um";
    static constexpr const wchar_t* m_sQHUm = L"q-h-um";
    static constexpr const wchar_t* m_sQTotU = L"q-tot-u";
    static constexpr const wchar_t* m_sQHU = L"q-h-u";
    static constexpr const wchar_t* m_sQTotHRu = L"q-tot-h-ru";
    static constexpr const wchar_t* m_sQHhru = L"q-h-hru";
    static constexpr const wchar_t* m_sQTotO = L"q-tot-o";
    static constexpr const wchar_t* m_sQTotOhr = L"q-tot-ohr";
    static constexpr const wchar_t* m_sQCOho = L"q-c-oho";
    static constexpr const wchar_t* m_sQCohrHohr = L"q-cohr-hohr";

private:
    std::wstring m_FilePath;
    // A reference, not a copy: the model must outlive the archiver, and a successful Load changes
    // the caller's own object.
    CBaseModel& m_Model;
    CString m_Error;
};

}  // namespace wl::BaseModel
