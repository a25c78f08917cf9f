#pragma once
// The net grid of the cross-section editor: the selected net's marking and distances, and
// a group per device of the net whose sub-rows are the device's catalogue parameters. The
// device rows pick a device from a catalogue workbook ("Указать") or clear it ("Х").

#include <vector>

#include "warmline/trace-cuts/ProjectGrid.h"
#include "warmline/trace-cuts/TraceCutButtonRows.h"
#include "warmline/trace-cuts/TraceCutProject.h"

class CCatalogue;

namespace wl {

class CCutNetPropGid;

// What the net grid needs of the editor that owns it.
class INetGridOwner {
public:
    virtual bool UpdateProject(int netNumber, bool clearances) = 0;
    virtual void RefreshTablePage(const CTraceCutTable& table) = 0;
    virtual void FillNetList(int select) = 0;
    virtual int SelectedNetRow() const = 0;
    virtual void AfterNetChange(const CString& rowName) = 0;
    virtual CCatalogue& Catalogue() = 0;
    virtual const CTraceCutProject& EditedProject() const = 0;
    virtual CCutNetPropGid& NetGrid() = 0;

protected:
    ~INetGridOwner() = default;
};

inline constexpr const wchar_t* kMarkingRow = L"Маркировка";
inline constexpr const wchar_t* kTemperatureRow = L"Температура, С°";
inline constexpr const wchar_t* kPressureRow = L"Давление, МПа";
inline constexpr const wchar_t* kLeftRow = L"Минимальное расстояние слева, мм";
inline constexpr const wchar_t* kRightRow = L"Минимальное расстояние справа, мм";
inline constexpr const wchar_t* kSupportDescription = L"Стенка раделяющая эстакаду.";
inline constexpr const wchar_t* kOwnInsulationKey = L"si, мм";

class CCutNetPropGid : public CProjectGrid {
public:
    // The markings offered are those of the base model's net templates.
    CCutNetPropGid(INetGridOwner& owner, std::vector<CString> markings)
        : m_owner(&owner), m_markings(std::move(markings)) {}

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void Init() override;
    void OnPropertyChanged(CMFCPropertyGridProperty* row) const override;
    bool ApplyPropertyChange(CMFCPropertyGridProperty*) override { return false; }

    // 1 when shown; 0 for no net, or a row or device the net grid needs missing.
    int ShowNet(TraceCutNetProp* net);
    TraceCutNetProp* GetNet() const { return m_net; }
    bool Reset();
    bool ClearAll();
    // The device of the row loses its parameters and the row its sub-rows.
    bool ClearDeviceRow(CMFCPropertyGridProperty* row);

    static void PickNetDevice(INetGridOwner* owner, const wchar_t* caption, int id,
                              CMFCPropertyGridProperty* row);
    static void ClearNetDevice(INetGridOwner* owner, const wchar_t* caption, int id,
                               CMFCPropertyGridProperty* row);

private:
    CTraceCutEditorDlgPropGirdItem* AddDeviceGroup(const CString& kind, const CString& caption,
                                                   bool withClear);
    bool ShowNetProperties();
    bool ShowDeviceRow(const wchar_t* purpose);

    INetGridOwner* m_owner;
    std::vector<CString> m_markings;
    TraceCutNetProp* m_net = nullptr;
};

}  // namespace wl
