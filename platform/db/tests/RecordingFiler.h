/*
 * Captures the fields an object files out as a flat list and compares two such lists. Record runs
 * dwgOutFields on a fresh RecordingFiler, whose write calls append Items in call order, and
 * Difference then walks two lists by index. The order of writing is therefore part of what is
 * compared: a field written on one side alone shifts all that follow it. The filer takes writes
 * only; its read calls and seek answer eNotApplicable.
 */
#pragma once
// A binary filer that keeps what an object writes as typed items, so that two objects can
// be compared item by item with a tolerance for reals (angles and object coordinates pass
// through conversions on their way through a DXF file).

#include <cmath>
#include <string>
#include <vector>

#include "platform/db/filing/Filer.h"
#include "platform/db/objects/Object.h"

namespace dbtest {

// One item written: its kind and value.
struct Item {
    // Tells which one of the value fields below carries the value; the others keep their defaults.
    enum Kind { kInteger, kUnsigned, kReal, kText, kBytes } kind = kInteger;
    long long integer = 0;
    unsigned long long unsignedValue = 0;
    double real = 0.0;
    std::wstring text;
    std::string bytes;

    // Compares the kind and all the value fields, so it works only while the unused fields hold
    // the same defaults in both items.
    bool operator==(const Item&) const = default;
};

// These builders fill Item by position, so a field added or moved in Item must be matched in each
// of them.
inline Item Integer(long long v) { return {Item::kInteger, v, 0, 0.0, {}, {}}; }
inline Item Unsigned(unsigned long long v) { return {Item::kUnsigned, 0, v, 0.0, {}, {}}; }
inline Item Real(double v) { return {Item::kReal, 0, 0, v, {}, {}}; }
inline Item Text(std::wstring v) { return {Item::kText, 0, 0, 0.0, std::move(v), {}}; }
inline Item Bytes(std::string v) { return {Item::kBytes, 0, 0, 0.0, {}, std::move(v)}; }

class RecordingFiler : public AcDbDwgFiler {
public:
    // The reference lasts as long as the filer; Record returns a copy for that reason.
    const std::vector<Item>& items() const { return m_items; }

    // The status stays eOk whatever is passed to setFilerStatus, so an object that checks it
    // between fields goes on writing.
    Acad::ErrorStatus filerStatus() const override { return Acad::eOk; }
    // An object that writes different fields for different filer types writes here what it would
    // write to a drawing file.
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    void setFilerStatus(Acad::ErrorStatus) override {}
    void resetFilerStatus() override {}
    // There is no drawing behind this filer; filing code that asks for one gets null.
    AcDbDatabase* database() const override { return nullptr; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId*) override { return refuse(); }
    // All four id kinds end in handle(), so the kind of reference is not recorded: a hard and a
    // soft pointer to the same object give equal items.
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override {
        return handle(id);
    }
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId*) override { return refuse(); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override {
        return handle(id);
    }
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId*) override { return refuse(); }
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override {
        return handle(id);
    }
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId*) override { return refuse(); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override {
        return handle(id);
    }
    Acad::ErrorStatus readString(ACHAR**) override { return refuse(); }
    Acad::ErrorStatus writeString(const ACHAR* text) override {
        // A null text is recorded as an empty one, so the two compare equal.
        return add(Text(text ? text : L""));
    }
    Acad::ErrorStatus readString(AcString&) override { return refuse(); }
    Acad::ErrorStatus writeString(const AcString& text) override { return add(Text(text.str())); }
    Acad::ErrorStatus readBChunk(ads_binary*) override { return refuse(); }
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override {
        // Copied by length, not up to a zero, so zero bytes inside the chunk are kept.
        return add(Bytes(std::string(chunk.buf, chunk.buf + chunk.clen)));
    }
    Acad::ErrorStatus readAcDbHandle(AcDbHandle*) override { return refuse(); }
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& h) override {
        return add(Unsigned(h.value()));
    }
    Acad::ErrorStatus readInt64(Adesk::Int64*) override { return refuse(); }
    // Signed widths share one kind: 5 written as Int16 equals 5 written as Int64. A change from
    // signed to unsigned does show, as a changed kind.
    Acad::ErrorStatus writeInt64(Adesk::Int64 v) override { return add(Integer(v)); }
    Acad::ErrorStatus readInt32(Adesk::Int32*) override { return refuse(); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override { return add(Integer(v)); }
    Acad::ErrorStatus readInt16(Adesk::Int16*) override { return refuse(); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override { return add(Integer(v)); }
    Acad::ErrorStatus readInt8(Adesk::Int8*) override { return refuse(); }
    Acad::ErrorStatus writeInt8(Adesk::Int8 v) override { return add(Integer(v)); }
    Acad::ErrorStatus readUInt64(Adesk::UInt64*) override { return refuse(); }
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 v) override { return add(Unsigned(v)); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32*) override { return refuse(); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override { return add(Unsigned(v)); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16*) override { return refuse(); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) override { return add(Unsigned(v)); }
    Acad::ErrorStatus readUInt8(Adesk::UInt8*) override { return refuse(); }
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 v) override { return add(Unsigned(v)); }
    Acad::ErrorStatus readBoolean(Adesk::Boolean*) override { return refuse(); }
    Acad::ErrorStatus writeBoolean(Adesk::Boolean v) override { return add(Integer(v)); }
    Acad::ErrorStatus readBool(bool*) override { return refuse(); }
    // Booleans become the integers 0 and 1, so true equals a written Int16 of 1.
    Acad::ErrorStatus writeBool(bool v) override { return add(Integer(v)); }
    Acad::ErrorStatus readDouble(double*) override { return refuse(); }
    Acad::ErrorStatus writeDouble(double v) override { return add(Real(v)); }
    Acad::ErrorStatus readPoint2d(AcGePoint2d*) override { return refuse(); }
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& v) override { return reals({v.x, v.y}); }
    Acad::ErrorStatus readPoint3d(AcGePoint3d*) override { return refuse(); }
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& v) override { return reals({v.x, v.y, v.z}); }
    Acad::ErrorStatus readVector2d(AcGeVector2d*) override { return refuse(); }
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& v) override { return reals({v.x, v.y}); }
    Acad::ErrorStatus readVector3d(AcGeVector3d*) override { return refuse(); }
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& v) override {
        return reals({v.x, v.y, v.z});
    }
    Acad::ErrorStatus readScale3d(AcGeScale3d*) override { return refuse(); }
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& v) override {
        return reals({v.sx, v.sy, v.sz});
    }
    Acad::ErrorStatus readBytes(void*, Adesk::UIntPtr) override { return refuse(); }
    Acad::ErrorStatus writeBytes(const void* bytes, Adesk::UIntPtr size) override {
        const auto* first = static_cast<const char*>(bytes);
        return add(Bytes(std::string(first, first + size)));
    }
    Acad::ErrorStatus seek(Adesk::Int64, int) override { return refuse(); }
    Adesk::Int64 tell() const override { return 0; }

private:
    Acad::ErrorStatus refuse() { return Acad::eNotApplicable; }
    Acad::ErrorStatus add(Item item) {
        m_items.push_back(std::move(item));
        return Acad::eOk;
    }
    // Object ids belong to one open database, while handles are saved with the drawing, so handles
    // can be compared between a drawing and its reread copy. An erased target is recorded as 0
    // whatever its handle was.
    Acad::ErrorStatus handle(const AcDbObjectId& id) {
        return add(Unsigned(id.isErased() ? 0ull : id.handle().value()));
    }
    // One item for each coordinate, so each gets its own tolerance in Difference: a 3d point takes
    // three places in the list, and the item numbers in messages count them so.
    Acad::ErrorStatus reals(std::initializer_list<double> values) {
        for (const double v : values) add(Real(v));
        return Acad::eOk;
    }

    std::vector<Item> m_items;
};

inline std::vector<Item> Record(const AcDbObject& object) {
    RecordingFiler filer;
    object.dwgOutFields(&filer);
    return filer.items();
}

// The first item in which the two differ, as a message; empty when they agree.
inline std::string Difference(const std::vector<Item>& a, const std::vector<Item>& b) {
    // Checked first because the loop below indexes b by the size of a.
    if (a.size() != b.size())
        return "item counts " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind) return "item " + std::to_string(i) + " changed kind";
        if (a[i].kind == Item::kReal) {
            // The limit grows with the value in a: near 0 it is 1e-9, at 1000 about 1e-6. Thus
            // 1000 against 1000.0000005 agrees, and 0 against 0.0000005 is reported.
            const double x = a[i].real;
            const double y = b[i].real;
            if (std::fabs(x - y) > 1e-9 * (1.0 + std::fabs(x)))
                return "item " + std::to_string(i) + ": " + std::to_string(x) + " became " +
                       std::to_string(y);
        } else if (!(a[i] == b[i])) {
            // Integers, handles, texts and bytes must match exactly.
            return "item " + std::to_string(i) + " differs";
        }
    }
    return {};
}

}  // namespace dbtest
