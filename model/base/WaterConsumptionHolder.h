#pragma once
// The water-use norms by consumer kind, read from the water-use file, and the
// water temperatures and loss that the plug-in's options bind to it.

#include <map>
#include <string>

#include "model/base/DeepPtr.h"
#include "model/base/WaterConsumption.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

class CWaterConsumptionHolder {
public:
    using ConsumptionMap = std::map<std::wstring, WaterConsumption>;

    CWaterConsumptionHolder();
    CWaterConsumptionHolder(const CWaterConsumptionHolder& other);
    CWaterConsumptionHolder& operator=(const CWaterConsumptionHolder& other);
    ~CWaterConsumptionHolder();

    // Adds the norms of the file to those held; a kind held already takes the
    // file's norm. A file that cannot be read, is not well-formed, is not a
    // water-use file or has a consumer without one of its elements adds
    // nothing; GetError tells why.
    bool Load(const wchar_t* path);
    const CString& GetError() const;

    // The norm of the kind; an empty norm (all figures 0) for an unknown kind.
    const WaterConsumption& GetConsumption(const std::wstring& kind) const;
    const ConsumptionMap& GetConsumptionMap() const;

    void SetTHotWater(const double* temperature);
    void SetTColdWater(const double* temperature);
    void SetWaterLoss(const double* loss);  // percent
    const double* GetTHotWatar() const;
    const double* GetTColdWater() const;
    const double* GetWaterLoss() const;

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
