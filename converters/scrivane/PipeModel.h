#pragma once
// The export set: the caller adds copies of element records and saves the model into a
// folder as element input files and the master script "!export.txt".

#include <memory>

#include "converters/scrivane/Records.h"

namespace CPipe {

struct CPipeModelImpl;

class CPipeModel {
public:
    CPipeModel();
    CPipeModel(const CPipeModel& other);
    ~CPipeModel();
    CPipeModel& operator=(const CPipeModel& other);

    // Each takes a copy; false when the record holds a value its setter refused.
    bool AddMaterial(const CMaterialData& record);
    bool AddPipe(const CPipeData& record);
    bool AddElbow(const CElbowData& record);
    bool AddTee(const CTeeData& record);
    bool AddReducer(const CReducerData& record);
    bool AddFlange(const CFlangeData& record);
    bool AddValve(const CValveData& record);
    bool AddCap(const CCapData& record);
    bool AddSupport(const CSupportData& record);
    bool AddTrench(const CTrenchData& record);
    bool AddSoil(const CSoilData& record);
    bool AddSoilSurface(const CSoilFaceData& record);
    bool AddCase(const CCaseData& record);
    bool AddLinearWeight(const CLinearWeightData& record);
    bool AddSoilPipe(const CSoilPipeData& record);
    // Also false for a vertex without a name.
    bool AddVertex(const CVertexData& record);
    // Replaces the common loads.
    bool SetCommon(const CCommonData& record);

    // True when every element file with text and the master script were written in full.
    // Nothing is written into a folder that does not exist; when an element file fails,
    // no master script is written.
    bool Save(const wchar_t* folder) const;

private:
    std::unique_ptr<CPipeModelImpl> m_impl;
};

}  // namespace CPipe
