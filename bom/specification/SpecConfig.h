#pragma once
// The specification configuration: per product and GOST, the key and label templates, the
// catalogue documents, extra values, views, parameters to check and the templates of the
// specification columns.

#include <map>
#include <set>
#include <vector>

#include "bom/shared/ParamMap.h"

namespace spec {
class CRecord;
}

struct DeviceViewOption {
    CString name;
    CString previewName;
    CString blockName;
    CString driverPath;
};

class CDeviceConfRecord {
public:
    void SetKey(const CString& key) { m_key = key; }
    const CString& GetKey() const { return m_key; }
    void SetSymbol(const CString& symbol) { m_symbol = symbol; }
    const CString& GetSymbol() const { return m_symbol; }
    void AppendDoc(const CString& doc) { m_docs.insert(doc); }
    const std::set<CString>& GetDocs() const { return m_docs; }
    void AppendAdditionalInfo(const CString& name, const CString& value) {
        m_additional[name] = value;
    }
    const ParamMap& GetAdditionalMap() const { return m_additional; }
    void SetSpecField(const CString& column, const CString& pattern) {
        m_specFields[column] = pattern;
    }
    const ParamMap& GetSpecFields() const { return m_specFields; }
    void AppendCheckParam(const CString& name) { m_checkParams.push_back(name); }
    void AppendDeviceView(const DeviceViewOption& view) { m_views.push_back(view); }
    void SetPreviewPath(const CString& path) { m_previewPath = path; }

    // Fills the template's fields from the map; false when the formatter fails.
    bool GetFormatStr(CString& pattern, const ParamMap& values) const;
    bool GetPrevicePath(CString& path) const;
    bool GetDeviceView(std::vector<DeviceViewOption>& views) const;
    bool GetCheckParam(std::vector<CString>& params) const;

    // The row's columns written from the column templates filled over the device's
    // parameters; false, the column unchanged, when its template cannot be filled. The
    // position takes "spec-pos" when its template is "d".
    bool GetSpecOutPos(const ParamMap& values, spec::CRecord& record) const;
    bool GetSpecOutName(const ParamMap& values, spec::CRecord& record) const;
    bool GetSpecOutType(const ParamMap& values, spec::CRecord& record) const;
    bool GetSpecOutCode(const ParamMap& values, spec::CRecord& record) const;
    bool GetSpecOutPlant(const ParamMap& values, spec::CRecord& record) const;
    bool GetSpecOutUnit(const ParamMap& values, spec::CRecord& record) const;
    // Adds or removes devices added by hand to reach the count.
    bool GetSpecOutCount(const ParamMap& values, spec::CRecord& record) const;
    bool GetSpecOutMass(const ParamMap& values, spec::CRecord& record) const;
    // Into the row's note, not its comment.
    bool GetSpecOutComment(const ParamMap& values, spec::CRecord& record) const;
    // All nine in that order, up to the first that fails.
    bool GetSpecOut(const ParamMap& values, spec::CRecord& record) const;

private:
    bool WriteColumn(const wchar_t* column, const ParamMap& values, spec::CRecord& record,
                     void (spec::CRecord::*store)(const CString&)) const;

    CString m_key;
    CString m_symbol;
    std::set<CString> m_docs;
    ParamMap m_specFields;
    ParamMap m_additional;
    std::vector<CString> m_checkParams;
    std::vector<DeviceViewOption> m_views;
    CString m_previewPath;
};

class CSpecConfigHolder {
public:
    using GostMap = std::map<CString, CDeviceConfRecord>;
    using ConfigMap = std::map<CString, GostMap>;

    void Clear() { m_config.clear(); }
    const ConfigMap& GetConfigMap() const { return m_config; }
    void SetProduct(const CString& product, GostMap gosts) { m_config[product] = std::move(gosts); }

    void GetDevices(std::vector<CString>& products) const;
    // False, with the output unchanged, when the product or the GOST is absent.
    bool GetDeviceOption(const CString& product, const CString& gost,
                         CDeviceConfRecord& record) const;
    bool GetDeviceOption(const CString& product, GostMap& gosts) const;
    bool GetCatalogSet(const CString& product, const CString& gost, std::set<CString>& docs) const;

private:
    const CDeviceConfRecord* Find(const CString& product, const CString& gost) const;

    ConfigMap m_config;
};
