#pragma once
// The link between a drawing object and one of its labels, as the label managers keep it
// in memory and on the label entity.

#include "platform/db/ids/Handle.h"
#include "platform/ge/Point3d.h"

class LabelInfo {
public:
    const AcDbHandle& GetObjectHandle() const { return m_objectHandle; }
    void SetObjectHandle(const AcDbHandle& handle) { m_objectHandle = handle; }
    const AcDbHandle& GetLableHandle() const { return m_labelHandle; }
    void SetLableHandle(const AcDbHandle& handle) { m_labelHandle = handle; }
    int GetLableType() const { return m_labelType; }
    void SetLableType(int type) { m_labelType = type; }
    int GetAdditionalDataInt() const { return m_additionalInt; }
    void SetAdditionalDataInt(int value) { m_additionalInt = value; }
    double GetAdditionalDataReal() const { return m_additionalReal; }
    void SetAdditionalDataReal(double value) { m_additionalReal = value; }
    const AcGePoint3d& GetAdditionalDataPoint() const { return m_additionalPoint; }
    void SetAdditionalDataPoint(const AcGePoint3d& point) { m_additionalPoint = point; }

private:
    int m_labelType = 0;
    AcDbHandle m_objectHandle;
    AcDbHandle m_labelHandle;
    int m_additionalInt = 0;
    double m_additionalReal = 0.0;
    AcGePoint3d m_additionalPoint;
};
