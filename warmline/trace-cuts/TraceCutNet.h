#pragma once
// A net of a cross-section: its place among the other nets, its devices and the base-model
// net it stands for. The first net marked "Опора" is the support, not a pipeline.

#include <memory>
#include <vector>

#include "model/base/Net.h"
#include "warmline/trace-cuts/TraceCutDevice.h"

namespace wl {

inline constexpr const wchar_t* kSupportMarking = L"Опора";
inline constexpr const wchar_t* kPipePurpose = L"Труба";
inline constexpr const wchar_t* kInsulationPurpose = L"Изоляция";

class TraceCutNetProp : public CObjPropBinder {
public:
    TraceCutNetProp();
    TraceCutNetProp(const TraceCutNetProp& other);
    TraceCutNetProp& operator=(const TraceCutNetProp& other);
    ~TraceCutNetProp() override;

    IPropFiller* GetPropFiller() override { return &m_propFiller; }
    ITreeFiller* GetTreeFiller() override { return &m_treeFiller; }

    int GetNetNumber() const { return m_number; }
    void SetNetNumber(int number) { m_number = number; }
    double GetLeft() const { return m_left; }
    void SetLeft(double left) { m_left = left; }
    double GetRight() const { return m_right; }
    void SetRight(double right) { m_right = right; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    std::vector<TraceCutDevice>& GetDevices() { return m_devices; }
    const std::vector<TraceCutDevice>& GetDevices() const { return m_devices; }
    const AcDbObjectId& GetObjectId() const { return m_propFiller.GetId(); }
    void SetObjectId(const AcDbObjectId& id) { m_propFiller.SetObjectId(id); }

    BaseModel::CNet* GetNet() const { return m_net.get(); }
    // Takes a copy of the net, into the one already owned when there is one.
    void SetNet(const BaseModel::CNet& net);
    // Without a base-model net, makes one of that marking and description.
    void SetMarking(const CString& marking);
    CString GetMarking() const;
    CString GetDescription() const;
    bool IsNotSupport() const { return GetMarking() != kSupportMarking; }
    // These do nothing without a base-model net.
    void SetAgentId(long id);
    void SetProjectionTemperature(double temperature);
    void SetProjectionPressure(double pressure);
    void SetFlags(const BaseModel::NetFlags& flags);
    void SetDescription(const CString& description);
    void GetFlags(BaseModel::NetFlags& flags) const;

    TraceCutDevice* FindDevice(const CString& purpose, const CString& name);
    const TraceCutDevice* FindDevice(const CString& purpose, const CString& name) const;
    void AppendDevice(const TraceCutDevice& device);
    // The first device of the pair afterwards, which is an earlier one when there was one.
    TraceCutDevice* AddDevice(const CString& purpose, const CString& name);

    // The values of the pipe device ("Труба", "Труба"); 0 when missing.
    double GetPipeDiameter() const;
    double GetPipeDN() const;
    double GetPipeWall() const;
    // The pipe's own insulation first, then that of the insulation device.
    double GetInsulationThickness() const;
    // Without its own value, the pipe with its insulation on both sides.
    double GetCasingDiameter() const;
    bool PipeHasInsulation() const;
    // The insulation device follows the pipe's own insulation ("si, мм"), added when the pipe
    // has some and the net no insulation device yet.
    void SyncInsulation();

    // The marks on the pipe's entity that let the net be read back from the drawing.
    bool WriteMarks();
    bool LoadFromDrawing();

private:
    int m_number = 0;
    double m_left = 0.0;
    double m_right = 0.0;
    double m_height = 0.0;
    double m_width = 0.0;
    std::vector<TraceCutDevice> m_devices;
    std::unique_ptr<BaseModel::CNet> m_net;
    CTraceCutNetTreeItemFiller m_treeFiller{this};
    CTraceCutNetPropFiller m_propFiller{this};
};

}  // namespace wl
