#pragma once
// Records of the modeler's boundary data as the layer makes them, written either as SAT text
// (R2000 to R2010 files, in the entity) or in the binary form (SAB) R2013 and later files keep
// in their data store.

#include <string>
#include <vector>

#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"

namespace platform::db {

// One value of a record. A word stands in the binary form as one of two tags: `set` says
// which (reversed, double, a finite bound against forward, single, out, an infinite one).
struct ModelerValue {
    enum Kind { kPointer, kInt, kDouble, kLocation, kDirection, kWord, kText, kBinaryInt };
    Kind kind;
    double number = 0.0;
    AcGeVector3d vector;
    std::string text;
    bool set = false;
};

ModelerValue Pointer(size_t index);
ModelerValue NoPointer();
ModelerValue Integer(long value);
ModelerValue Number(double value);
ModelerValue Location(const AcGePoint3d& point);
ModelerValue Direction(const AcGeVector3d& vector);
ModelerValue Word(const char* word, bool set = false);
ModelerValue Text(const char* text);
// A count the binary form holds and the text form leaves out.
ModelerValue BinaryOnly(long value);

struct ModelerRecord {
    std::string kind;
    std::vector<ModelerValue> values;
};

// Collects records, each starting with its attribute, its history number and its pattern:
// none.
class ModelerRecords {
public:
    void add(const std::string& kind, std::vector<ModelerValue> values);
    size_t size() const { return m_records.size(); }
    const std::vector<ModelerRecord>& records() const { return m_records; }

private:
    std::vector<ModelerRecord> m_records;
};

// The three header lines of the SAT text the layer writes.
inline constexpr const char* kSatHeader =
    "700 0 1 0 \n@6 KestDb @12 ACIS 32.0 NT \n1 9.9999999999999995e-007 1e-010 \n";

// The whole text of one body's records.
std::string SatOf(const std::vector<ModelerRecord>& records);
// The same records in the binary form, its bytes; `date` is when it was made, as
// "Sun Dec 20 06:44:02 2026".
std::string SabOf(const std::vector<ModelerRecord>& records, const std::string& date);

}  // namespace platform::db
