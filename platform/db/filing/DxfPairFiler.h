#pragma once
// The DXF filer of the layer: writes an object's groups as pairs, or reads them back from
// the pairs of one object in a file.

#include <cstdarg>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/Filer.h"
#include "platform/db/filing/FilerHelpers.h"

namespace platform::db {

// The code of a kept pair that names where the kept group after it stood.
constexpr int kPlaceCode = -1;

// Whether the group is one every object files before its first subclass marker: the handle,
// a brace group and what it holds, the owner.
bool IsObjectGroup(int code);

// Whether a subclass marker is of a name of the CAD program's own: "AcDb", then letters and
// digits; a marker holding any other character names no class at all.
bool IsOwnMarker(std::string_view text);

// A reference by name that is settled once the whole file has been read.
struct DeferredName {
    TableKind table;
    const std::wstring* name;
    AcDbObjectId* slot;
};

// The references by name of a file; a drawing names few records many times over, so each
// spelling is kept once.
struct DeferredNames {
    // Looked up by any text, without a copy of it.
    struct SpellingHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const {
            return std::hash<std::wstring_view>{}(name);
        }
    };
    std::vector<DeferredName> references;
    std::unordered_set<std::wstring, SpellingHash, std::equal_to<>> spellings;
};

class DxfPairFiler final : public AcDbDxfFiler {
public:
    // Writes pairs.
    explicit DxfPairFiler(AcDbDatabase* database);
    // Writes the pairs as file text onto the end of `text`, which outlives the filer.
    DxfPairFiler(AcDbDatabase* database, std::string& text);
    // Reads [first, last); references by name are collected in `deferred`.
    DxfPairFiler(AcDbDatabase* database, const DxfPair* first, const DxfPair* last,
                 DeferredNames* deferred);
    // Reads [first, last) afresh, as a new reading filer would; one filer serves a whole file.
    void readFrom(const DxfPair* first, const DxfPair* last);

    const DxfPairs& pairs() const { return m_out; }
    DxfPairs& pairs() { return m_out; }
    bool isReading() const { return m_reading; }
    void deferName(TableKind table, std::wstring_view name, AcDbObjectId& slot);
    // The pairs not read yet.
    const DxfPair* position() const { return m_cursor; }
    // The first pair of the group read last; null after a push back.
    const DxfPair* lastItem() const { return m_lastItem; }
    // An object of the oldest versions: its groups stand without subclass markers.
    bool isFlat() const { return m_flat; }
    // Notes an enumerated group of the last item outside its values, named by `values`.
    void noteOutOfRange(int code, int value, const std::wstring& values);
    // Notes what is wrong with the last item; each text is noted once, with the line it first
    // stood on and how often it came again.
    void note(const std::wstring& what);
    // The same of a group on `line`, read or not.
    void note(const std::wstring& what, unsigned line);
    // What was noted, one text each.
    std::vector<std::wstring> readWarnings() const;

    int rewindFiler() override;
    // The version the pairs are written for; the current one unless told otherwise.
    Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                                 AcDb::MaintenanceReleaseVersion& maintenance) const override;
    void setVersion(AcDb::AcDbDwgVersion version) { m_version = version; }
    Acad::ErrorStatus filerStatus() const override { return m_status; }
    void resetFilerStatus() override;
    Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...) override;
    Acad::ErrorStatus setError(const ACHAR* format, ...) override;
    const ACHAR* errorMessage() const override { return m_message.c_str(); }
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    AcDbDatabase* database() const override { return m_database; }
    bool includesDefaultValues() const override { return true; }

    Acad::ErrorStatus readItem(resbuf* item) override;
    void pushBackItem() override;
    bool atEOF() override { return atEndOfObject(); }
    bool atSubclassData(const ACHAR* subClassName) override;
    bool atExtendedData() override;
    bool atEndOfObject() override { return m_cursor >= m_end; }
    bool atEmbeddedObjectStart() override;

    Acad::ErrorStatus writeItem(const resbuf& item) override;
    Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) override;
    Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* text) override;
    Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) override;
    Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) override;
    Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override;
    Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override;
    Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override;
    Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) override;
    Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) override;
    Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int precision) override;
    // Angles are given in radians and stand in the file in degrees.
    Acad::ErrorStatus writeAngle(AcDb::DxfCode code, double angle, int precision) override;
    Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value,
                                   int precision) override;
    Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value,
                                   int precision) override;
    Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value,
                                    int precision) override;
    Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value,
                                    int precision) override;
    Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value,
                                   int precision) override;
    Acad::ErrorStatus writeBytes(AcDb::DxfCode code, const void* bytes,
                                 Adesk::UIntPtr size) override;
    Acad::ErrorStatus writeEmbeddedObjectStart() override;
    // A pair whose text stands as it is.
    void writePair(int code, std::string_view text);
    // Keeps the group read last, after a pair of kPlaceCode that names its place: the code of
    // the pair before it, how often that code has come up to there in its subclass, the
    // marker counted, and whether it stood in a subclass or, in an object without markers,
    // before any group but the object's own and kept ones. A group right after the one kept
    // last joins its run: the pair it followed was no group of the object's own, and would not
    // be found again.
    void keepInPlace(DxfPairs& kept);
    // Keeps the group read last to be written right after its subclass's marker, or where
    // markers are not read, before the object's own groups.
    void keepBeforeOwnGroups(DxfPairs& kept);
    // Keeps the group read last to be written after the first group of `code` in `subclass`:
    // a group of the object's own given again, which written before the one the object took
    // would be taken in its place by the next read.
    void keepAfterFirst(DxfPairs& kept, int code, std::string_view subclass);
    // The code of the pair the group read last is written after, kept in place: the pair
    // before the run it joins, or else the pair before it.
    int codeKeptAfter(const DxfPairs& kept) const;
    // Whether the group read last, in an object without markers, is one the object takes for
    // itself and every subclass sees again: a brace group, the owner, the first handle.
    bool readObjectsOwnGroup() const;
    // Keeps what is left up to the extended data as a run of no place, written at the end.
    void keepTrailing(DxfPairs& kept);
    // From now on each group kept in place is written after the pair it followed when read;
    // `kept` outlives the writing of the object.
    void placeKept(const DxfPairs& kept);
    // Writes the kept groups whose place did not come, at the end, and places no more.
    void putUnplaced();
    // Hands each group of the object's own that stands before its first subclass marker, not
    // taken yet, to `take`, which says whether a table of the subclass being read took it.
    void offerGroupsBeforeMarkers(const std::function<bool(const resbuf&)>& take);
    // Subclasses of other programs, read as they stood among the object's own: each run after
    // a pair of kPlaceCode that holds the marker it stood before (empty for the end). Handed
    // over once, when the object has been read.
    DxfPairs takeForeignSubclasses();
    // What no class read, up to the extended data, kept for the end when it starts with a
    // subclass marker, of another program or of a name of the CAD program's own.
    void keepForeignRest();
    // From now on each run of `foreign` is written before the marker it stood before; `foreign`
    // outlives the writing of the object. Nothing goes out where markers are not written.
    void placeForeign(const DxfPairs& foreign);
    // Writes the runs whose marker did not come, and places no more.
    void putForeignLeft();
    // Only groups whose code `keep` takes are written from now on; null writes every group.
    void keepOnly(bool (*keep)(int code)) { m_keep = keep; }
    // Whether subclass markers are written (not in the oldest versions).
    bool writesMarkers() const { return m_keep == nullptr || m_keep(AcDb::kDxfSubclass); }
    // The end of each line of text written from now on: CR LF unless told otherwise.
    void setLineEnd(std::string_view lineEnd) { m_lineEnd = lineEnd; }
    // A real the writer derives (an angle in degrees, a ratio) can overflow to infinity or
    // become NaN, which no reader takes back. From now on the code of the first real group
    // written whose value is not a finite number is noted.
    void watchReals() { m_nonFiniteReal.reset(); }
    std::optional<int> firstNonFiniteReal() const { return m_nonFiniteReal; }

private:
    // Whether the marker at the cursor, of a name that is none of the CAD program's, stands
    // where the subclass belongs: when the object has no marker of the subclass after it.
    bool standsInPlaceOf(std::wstring_view subclass) const;
    // Where a kept group stood, as far as the pair it followed does not tell.
    enum class KeptSegment { kAnywhere, kInSubclass, kBeforeOwnGroups };
    // Starts a run of the groups read last, kept at its place as `placeKept` reads it: after
    // the `occurrence`th pair of `code` in the segment, and in a subclass, the marker of that
    // subclass.
    void startKeptRun(DxfPairs& kept, int code, long occurrence, KeptSegment segment,
                      std::string_view subclass);
    // Whether the group read last joins the run kept last, right after it.
    bool joinsKeptRun(const DxfPairs& kept) const;
    // Notes whether a group the object took came before the group read last, which is kept.
    void passOwnGroupsBeforeKept();
    // The name of the subclass the marker was read as.
    std::string_view subclassOf(const DxfPair& marker) const;
    // The marker of `subclass` further on when a subclass of another program stands at the
    // cursor before it; null otherwise.
    const DxfPair* foreignBefore(std::wstring_view subclass) const;
    // Keeps the pairs from the cursor up to `end` as a run placed before `marker`.
    void keepForeign(std::string_view marker, const DxfPair* end);
    // Writes the runs that stood before this marker.
    void writeForeignBefore(std::wstring_view marker);
    // The pair of the code whose text `append` puts at the end of the string it is given;
    // `finite` when that text is known to be a finite real; `place` writes the kept groups
    // that follow this pair.
    template <class Append>
    void add(int code, Append append, bool finite = false, bool place = true);
    void noteNonFiniteReal(int code, std::string_view text);
    void addReal(int code, double value);
    // The coordinates of one point, with the kept groups placed after the point as a whole.
    void addPoint(int code, std::initializer_list<double> coordinates);
    // Writes the kept groups whose place is this pair.
    void placeAfter(int code, std::string_view text);
    Acad::ErrorStatus badValue(const DxfPair& pair);
    Acad::ErrorStatus setErrorV(Acad::ErrorStatus status, const ACHAR* format, va_list args);

    AcDbDatabase* m_database;
    bool m_reading;
    DxfPairs m_out;
    std::string* m_text = nullptr;
    const DxfPair* m_first = nullptr;
    const DxfPair* m_cursor = nullptr;
    const DxfPair* m_end = nullptr;
    const DxfPair* m_lastItem = nullptr;
    DeferredNames* m_deferred = nullptr;
    bool (*m_keep)(int code) = nullptr;
    std::optional<int> m_nonFiniteReal;
    struct KeptRun {
        int code;
        long occurrence;
        KeptSegment segment;
        // The marker of the subclass a group kept in one stood in; empty in older places.
        std::string_view subclass;
        const DxfPair* first;
        const DxfPair* last;
        bool written;
    };
    std::vector<KeptRun> m_placing;
    // Where the run kept last ends in the pairs read, and the list it went to.
    const DxfPair* m_keptEnd = nullptr;
    const DxfPairs* m_keptInto = nullptr;
    // The code of the pair the run kept last is written after.
    int m_keptRunAfter = 0;
    // How far the pairs before a kept group have been looked through since the last rewind,
    // and whether one of them was a group the object read as its own, not kept.
    const DxfPair* m_ownLookedTo = nullptr;
    bool m_ownGroupRead = false;
    // The markers of another name read in place of a subclass of the object read, with the
    // subclass each was read as: what is kept after one goes back after the subclass's.
    std::vector<std::pair<const DxfPair*, std::string>> m_markersReadAs;
    // The subclass marker written last since placing began, if any.
    std::optional<std::string> m_subclassWritten;
    DxfPairs m_foreignRead;
    // The first pair of each group of the object's own before its first marker (not its
    // handle, owner or brace groups), and whether a subclass took it; what none took goes
    // back before that marker, when they were offered to a subclass at all (an object kept as
    // its groups keeps them itself).
    std::vector<const DxfPair*> m_beforeMarkers;
    std::vector<bool> m_beforeMarkersTaken;
    bool m_beforeMarkersOffered = false;
    void findGroupsBeforeMarkers();
    void keepGroupsBeforeMarkers();
    struct ForeignRun {
        const DxfPair* marker;
        const DxfPair* first;
        const DxfPair* last;
        bool written;
    };
    std::vector<ForeignRun> m_foreignPlacing;
    // How often each code has been written since placing began.
    std::vector<std::pair<int, long>> m_codeCounts;
    AcDb::AcDbDwgVersion m_version = AcDb::kDHL_CURRENT;
    std::string_view m_lineEnd = "\r\n";
    struct Warning {
        std::wstring text;
        size_t repeats = 0;
    };
    std::vector<Warning> m_warnings;
    // The index in `m_warnings` by what was noted.
    std::map<std::wstring, size_t> m_warningIndex;
    bool m_flat = false;
    std::wstring m_lastText;
    std::vector<char> m_lastBytes;
    Acad::ErrorStatus m_status = Acad::eOk;
    std::wstring m_message;
};

// A handle as the file writes it, parsed without a wide copy; false for text that is none.
bool ParseDxfHandle(std::string_view text, AcDbHandle& handle);
// The handle's text as the file writes it, made without a wide copy.
std::string DxfHandleText(const AcDbHandle& handle);

// The filer as a pair filer, or null. As the class is final, its exact type tells, which is
// cheaper to ask than the class tree: objects ask it for nearly every group they read.
inline DxfPairFiler* AsPairFiler(AcDbDxfFiler* filer) {
    return filer != nullptr && typeid(*filer) == typeid(DxfPairFiler)
               ? static_cast<DxfPairFiler*>(filer)
               : nullptr;
}

}  // namespace platform::db
