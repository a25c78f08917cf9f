#pragma once
// The conditions of a hydraulic calculation task, carried in the system record of the
// exchange file: one structure for heat networks, one for water networks.

#include <string>

#include "converters/zulu/ValueConversions.h"

namespace zuluRunner {

// The key that tells a water task (1) from a heat task (2).
extern const std::wstring keyTaskType;

namespace termo {

struct TaskConditions {
    int task = 1;  // 1 adjustment, 2 verification, 4 design
    double RoObr = 0.0;
    double RoPod = 0.0;
    double MaxGot = 0.0;
    int NalTermoLoss = 1;
    bool NalUseGVS = false;
    bool NalUseLeaks = false;
    bool NalUseSoplo = false;
    bool PovCalcRo = false;
    int PovTermoLoss = 1;
    bool PovUseFromNal = false;
    bool PovUseLeaks = false;
    int StartID = -1;

    // Empties `record`, then writes "taskType" and every condition.
    void ToMap(WideRecord& record) const;
    void ToMap(CStringRecord& record) const;
    // False for a record of the other family or without "taskType", and at the first
    // missing condition (the conditions before it keep what was read).
    bool FromMap(const WideRecord& record);
    bool FromMap(const CStringRecord& record);
};

}  // namespace termo

namespace hydro {

struct TaskConditions {
    int task = 1;
    bool PoverkaFixed = false;
    int StartID = -1;

    void ToMap(WideRecord& record) const;
    void ToMap(CStringRecord& record) const;
    bool FromMap(const WideRecord& record);
    bool FromMap(const CStringRecord& record);
};

}  // namespace hydro

}  // namespace zuluRunner
