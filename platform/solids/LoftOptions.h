#pragma once
// How a solid is lofted through its cross-sections: straight (ruled) between them or smooth,
// and which sections the surface must leave square. The modeler here keeps no normals: a loft
// asking for any is refused.

class AcDbLoftOptions {
public:
    enum NormalOption {
        kNoNormal = 0,
        kFirstNormal = 1,
        kLastNormal = 2,
        kEndsNormal = 3,
        kAllNormal = 4,
        kUseDraftAngles = 5,
    };

    NormalOption normal() const { return m_normal; }
    void setNormal(NormalOption normal) { m_normal = normal; }
    bool ruled() const { return m_ruled; }
    void setRuled(bool ruled) { m_ruled = ruled; }

private:
    NormalOption m_normal = kNoNormal;
    bool m_ruled = false;
};
