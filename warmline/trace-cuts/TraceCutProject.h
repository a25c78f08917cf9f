#pragma once
// The templates of cross-sections and the projects made from them. A project is one concrete
// cut of a trace: its own table values, nets and building devices, the number by which trace
// segments name it, its scale and where it is drawn.

#include <map>
#include <vector>

#include "bom/construction/ConstructRecords.h"
#include "platform/ge/Point3d.h"
#include "warmline/trace-cuts/TraceCutNet.h"

namespace wl {

class CTraceCutTemplate {
public:
    CTraceCutTable* FindTable(const CString& tableName);
    const CTraceCutTable* FindTable(const CString& tableName) const;
    const CTraceCutTable* GetMainTable() const { return wl::GetMainTable(tables); }
    const CTraceCutTemplateDevice* FindBuildingDevice(const CString& purpose,
                                                      const CString& deviceName) const;

    CString name;
    std::vector<CTraceCutTable> tables;
    std::vector<CTraceCutDimension> dimensions;
    std::vector<CTraceCutTemplateDevice> netDevices;
    std::vector<CTraceCutTemplateDevice> buildingDevices;
    std::vector<cdView> views;
    CString previewPath;
};

// The widths of a cross-section measured from the clearances of its nets.
struct TraceCutWidths {
    double before = 0.0;  // the clearances of the nets left of the support
    double from = 0.0;    // those of the support and the nets right of it
    double width = 0.0;
    double leftExtent = 0.0;
    double rightExtent = 0.0;
};

class CTraceCutProject {
public:
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetTemplateName() const { return m_templateName; }
    void SetTemplateName(const CString& name) { m_templateName = name; }
    const CString& GetProjectNumber() const { return m_number; }
    void SetProjectNumber(const CString& number) { m_number = number; }
    double GetScale() const { return m_scale; }
    void SetScale(const double& scale) { m_scale = scale; }
    double GetSupportWidth() const { return m_supportWidth; }
    void SetSupportWidth(const double& width) { m_supportWidth = width; }
    const AcGePoint3d& GetPosition() const { return m_position; }
    void SetPosition(const AcGePoint3d& position) { m_position = position; }

    std::vector<CTraceCutTable>& GetTables() { return m_tables; }
    const std::vector<CTraceCutTable>& GetTables() const { return m_tables; }
    std::vector<TraceCutNetProp>& GetNets() { return m_nets; }
    const std::vector<TraceCutNetProp>& GetNets() const { return m_nets; }
    std::vector<TraceCutDevice>& GetBuildingDevices() { return m_buildingDevices; }
    const std::vector<TraceCutDevice>& GetBuildingDevices() const { return m_buildingDevices; }
    std::vector<CTraceCutDimension>& GetDimensions() { return m_dimensions; }
    const std::vector<CTraceCutDimension>& GetDimensions() const { return m_dimensions; }
    const std::vector<cdView>& GetViews() const { return m_views; }
    void SetViews(const std::vector<cdView>& views) { m_views = views; }

    // Number, scale and position; the support width stays.
    void CopyPlacement(const CTraceCutProject& other);
    CTraceCutTable* GetMainTable() { return wl::GetMainTable(m_tables); }
    const CTraceCutTable* GetMainTable() const { return wl::GetMainTable(m_tables); }
    TraceCutNetProp* FindNet(const CString& marking);
    const TraceCutNetProp* FindNet(const CString& marking) const;
    TraceCutDevice* FindBuildingDevice(const CString& purpose, const CString& name);

    // The whole width with the support; `before` and `from` add to what they hold. 0, the
    // outputs untouched, without nets.
    double MeasureWidths(TraceCutWidths& widths) const;

    // Numbered by its place at the end.
    bool AppendNet(const TraceCutNetProp& net);
    // False for a marking already present; otherwise the nets are ordered by number.
    bool AddNet(const TraceCutNetProp& net);
    // The nets after it move up and all are numbered anew.
    void RemoveNet(const TraceCutNetProp& net);
    void ClearNets() { m_nets.clear(); }
    // Unless a table of the name is there.
    void AddTable(const CTraceCutTable& table);

private:
    CString m_name;
    CString m_templateName;
    std::vector<CTraceCutTable> m_tables;
    std::vector<TraceCutNetProp> m_nets;
    std::vector<TraceCutDevice> m_buildingDevices;
    std::vector<CTraceCutDimension> m_dimensions;
    std::vector<cdView> m_views;
    CString m_number;
    double m_scale = 0.05;
    double m_supportWidth = 0.0;
    AcGePoint3d m_position{0.0, 0.0, 0.0};
};

// The nearest net with a pipe, looking right of the net of that number first, then left.
const TraceCutNetProp* FindNeighbourPipeNet(const CTraceCutProject& project, int number);

}  // namespace wl
