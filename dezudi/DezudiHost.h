#pragma once
// What the host implements for the module: the factory it hands over at start-up, the data
// source of one cellar, the stations of one data row and the values of one data key. The
// operations stand in the order of their virtual slots, which the host builds against.
// Everything received through them belongs to the host: the module deletes none of it, so
// none has a virtual destructor.

#include <utility>
#include <vector>

#include "dezudi/layout/styles/DataKeys.h"
#include "platform/base/strings/CString.h"

namespace dezudi {

class CDezudiTemplateHolder;

// Only named in the signature of Fill.
class IProfInfo;

class IDezudiSource {
public:
    // The stations of one position key of the row.
    virtual std::vector<double> GetPoints(const std::pair<CString, CString>& positionKey) = 0;
    virtual void CorrectRanges(const CDataKeys& keys,
                               std::vector<std::pair<double, double>>& ranges) = 0;
    virtual void CorrectPoints(const CDataKeys& keys, std::vector<double>& stations) = 0;
    virtual double GetLimits() = 0;

protected:
    ~IDezudiSource() = default;
};

class IDezudiData {
public:
    virtual bool GetRangeValue(double from, double to, double& value) = 0;
    virtual bool GetPointValues(double station, std::vector<double>& values) = 0;
    virtual bool GetRangeText(double from, double to, CString& text) = 0;
    virtual bool GetPointTexts(double station, std::vector<CString>& texts) = 0;
    // A length (kind 3) or an incline (kind 2) over the range; no data unless overridden.
    virtual bool GetRangeData(double from, double to, int& kind, double& value, CString& text,
                              CString& replacementText);

protected:
    ~IDezudiData() = default;
};

class IDezudiInterface {
public:
    // Null: the row gives no values.
    virtual IDezudiSource* CreateSource(const CDataKeys& keys) = 0;
    // Null: the key is skipped.
    virtual IDezudiData* GetData(const std::pair<CString, CString>& valueKey) = 0;
    virtual std::vector<CString> GetObjectTypes() = 0;
    virtual std::vector<CString> GetPositionKeys(const CString& objectType) = 0;
    virtual std::vector<CString> GetValueObjectTypes() = 0;
    virtual std::vector<CString> GetValueKeys(const CString& objectType) = 0;
    virtual std::vector<CString> GetRangeKeys(const CString& objectType) = 0;
    // Whether the rows draw with their own text options; not unless overridden.
    virtual bool UseDataKeysTextOptions();

protected:
    ~IDezudiInterface() = default;
};

class IDezudiInit {
public:
    virtual CDezudiTemplateHolder* GetTemplateHolder() = 0;
    virtual CDezudiTemplateHolder* GetDrawingTemplateHolder() = 0;
    // The source of the cellar whose key (the owning profile's handle) is given, valid until
    // it is released; null when no profile has the key. An empty key gives a source that
    // only lists object types and keys.
    virtual IDezudiInterface* GetDezudiInterface(const CString& key) = 0;
    virtual CString GetDefaultTemplateName() = 0;
    virtual void ReleaseDezudiInterface(const CString& key) = 0;

protected:
    ~IDezudiInit() = default;
};

}  // namespace dezudi
