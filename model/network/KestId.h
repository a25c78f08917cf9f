#pragma once
// Identity of a network-model object: a kind and a number unique within the run.

#include <cstdint>
#include <string>

namespace wl {

class KestId {
public:
    enum ObjType : std::int32_t {
        kNotDefined = 0,
        kHeatMainSegment = 1,
        kHeatMainNode = 2,
        kAbonent = 3,
        kCharPoint = 4,
        kSLSupport = 5,
        kFixedSupport = 6,
        kPumpPlant = 7,
        kCompensator = 8,
        kIntersect = 9,
        kConnect = 10,
        kCamera = 11,
        kOverfall = 12,
        kProfValve = 13,
    };

    KestId();
    explicit KestId(ObjType objType);
    KestId(int number, ObjType objType);
    // A copy is another object and draws a new number; a move relocates the same object
    // (a growing vector keeps its numbers).
    KestId(const KestId& other);
    KestId(KestId&& other) noexcept;
    KestId& operator=(const KestId& other);
    KestId& operator=(KestId&& other) noexcept;

    int Id() const { return id; }
    ObjType Type() const { return type; }
    void SetType(ObjType objType) { type = objType; }
    std::wstring GetObjName() const;

    // The number alone identifies an object; the kind takes no part.
    bool operator==(const KestId& other) const { return id == other.id; }
    bool operator!=(const KestId& other) const { return id != other.id; }
    bool operator<(const KestId& other) const { return id < other.id; }

private:
    static std::int32_t NextNumber();

    ObjType type;
    std::int32_t id;

    static std::int32_t m_sCounter;
};

}  // namespace wl
