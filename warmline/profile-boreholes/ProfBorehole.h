#pragma once
// A geological borehole on a profile: its marking, shown by a leader note, and its ground
// layers, drawn as a column of hatched boxes standing on the profile's ground line. The note
// is the object's entity: it keeps the layers, and its text is the marking. The column's
// entities are recorded nowhere.
// The stations and marks are worked out when the borehole is drawn and never stored.

#include "core/objects/KestObject.h"
#include "warmline/profile-boreholes/BoreholeInfo.h"

namespace wl::profile {

class CProfObject;

class CProfBorehole : public CKestObject {
public:
    static constexpr int kCode = 142;
    static int GetCode() { return kCode; }

    CProfBorehole() = default;
    explicit CProfBorehole(const AcDbObjectId& id) : CKestObject(id) {}
    explicit CProfBorehole(const BoreholeInfo& info) : m_mark(info.mark), m_grounds(info.grounds) {}

    int GetObjectCode() const override { return kCode; }
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override { return eXData | eGrafix; }
    CString XDataKey() const override { return L"WL_ProfBorehole"; }
    int Tag() const override { return 2000; }
    const CEntOptItem& GetDefOptions() const override;

    // The frame it stands on, not owned; null while on none.
    CProfObject* GetProfile() const { return m_profile; }
    void SetProfile(CProfObject* profile) { m_profile = profile; }
    const CString& GetMark() const { return m_mark; }
    void SetMark(const CString& mark) { m_mark = mark; }
    const BoreGrounds& GetGrounds() const { return m_grounds; }

    double GetLeftStation() const { return m_leftStation; }
    double GetRightStation() const { return m_rightStation; }
    double GetTopMark() const { return m_topMark; }
    double GetBottomMark() const { return m_bottomMark; }
    void SetPlace(double leftStation, double rightStation, double topMark, double bottomMark) {
        m_leftStation = leftStation;
        m_rightStation = rightStation;
        m_topMark = topMark;
        m_bottomMark = bottomMark;
    }

private:
    CProfObject* m_profile = nullptr;
    CString m_mark;
    BoreGrounds m_grounds;
    double m_leftStation = 0.0;
    double m_rightStation = 0.0;
    double m_topMark = 0.0;
    double m_bottomMark = 0.0;
};

}  // namespace wl::profile
