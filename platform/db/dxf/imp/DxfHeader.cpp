/*
 * Writes the variables of a drawing's header as pairs and reads them back into the database. Two
 * tables drive both directions: one ties a variable's name to a header member and its group code,
 * the other ties a name to a summary text. The type of the member picks how its value is written
 * and which groups are accepted for it. Variables that no table or branch takes are kept as their
 * raw groups and written again at the end. A value that cannot be used is noted through the filer
 * and does not stop the reading.
 */
#include "platform/db/dxf/imp/DxfHeader.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/base/strings/Utf8.h"
#include "platform/db/data/GroupCodes.h"
#include "platform/db/database/Database.h"
#include "platform/db/dxf/imp/CodePageText.h"
#include "platform/db/dxf/imp/DxfVersions.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

namespace {

// A member that refers to a table record. The file holds the record's name and the header its id;
// `table` says in which table the name is to be looked up.
struct NamedRecord {
    AcDbObjectId DatabaseHeader::*member;
    TableKind table;
};

using Member = std::variant<double DatabaseHeader::*, Adesk::Int16 DatabaseHeader::*,
                            AcGePoint3d DatabaseHeader::*, AcGePoint2d DatabaseHeader::*,
                            AcGeVector3d DatabaseHeader::*, AcCmColor DatabaseHeader::*,
                            AcDb::LineWeight DatabaseHeader::*, NamedRecord>;

// One row serves both directions. The alternative held in `member` selects the branch in
// WriteValue and ReadValue, so `code` must be a group that holds that type, or the variable would
// be refused when read back.
struct Variable {
    const char* name;
    int code;
    Member member;
    // The first version that has it.
    AcDb::AcDbDwgVersion since = AcDb::kDHL_1009;
};

// Variables are written in the order of the rows. A row is enough for a new variable whose type
// Member already has; another type also needs its branches in WriteValue, KindOfMember and
// ReadValue. `since` limits writing only: a variable is read whatever the version of the file.
const Variable kVariables[] = {
    {"$INSBASE", 10, &DatabaseHeader::insbase},
    {"$EXTMIN", 10, &DatabaseHeader::extmin},
    {"$EXTMAX", 10, &DatabaseHeader::extmax},
    {"$LIMMIN", 10, &DatabaseHeader::limmin},
    {"$LIMMAX", 10, &DatabaseHeader::limmax},
    {"$LTSCALE", 40, &DatabaseHeader::ltscale},
    {"$ATTMODE", 70, &DatabaseHeader::attmode},
    {"$TEXTSIZE", 40, &DatabaseHeader::textsize},
    {"$TEXTSTYLE", 7, NamedRecord{&DatabaseHeader::textstyle, TableKind::kTextStyle}},
    {"$CLAYER", 8, NamedRecord{&DatabaseHeader::clayer, TableKind::kLayer}},
    {"$CELTYPE", 6, NamedRecord{&DatabaseHeader::celtype, TableKind::kLinetype}},
    {"$CECOLOR", 62, &DatabaseHeader::cecolor},
    {"$CELTSCALE", 40, &DatabaseHeader::celtscale, AcDb::kDHL_1012},
    {"$DIMSTYLE", 2, NamedRecord{&DatabaseHeader::dimstyle, TableKind::kDimStyle}},
    {"$LUNITS", 70, &DatabaseHeader::lunits},
    {"$LUPREC", 70, &DatabaseHeader::luprec},
    {"$AUNITS", 70, &DatabaseHeader::aunits},
    {"$AUPREC", 70, &DatabaseHeader::auprec},
    {"$ELEVATION", 40, &DatabaseHeader::elevation},
    {"$THICKNESS", 40, &DatabaseHeader::thickness},
    {"$ANGBASE", 50, &DatabaseHeader::angbase},
    {"$ANGDIR", 70, &DatabaseHeader::angdir},
    {"$PDMODE", 70, &DatabaseHeader::pdmode},
    {"$PDSIZE", 40, &DatabaseHeader::pdsize},
    {"$TILEMODE", 70, &DatabaseHeader::tilemode},
    {"$UCSORG", 10, &DatabaseHeader::ucsorg},
    {"$UCSXDIR", 10, &DatabaseHeader::ucsxdir},
    {"$UCSYDIR", 10, &DatabaseHeader::ucsydir},
    {"$CELWEIGHT", 370, &DatabaseHeader::celweight, AcDb::kDHL_1015},
    {"$MEASUREMENT", 70, &DatabaseHeader::measurement, AcDb::kDHL_1014},
    {"$INSUNITS", 70, &DatabaseHeader::insunits, AcDb::kDHL_1015},
};

struct SummaryText {
    const char* name;
    std::wstring SummaryFields::*member;
};

// The summary texts the format has variables for, and those it has not, kept under
// names of the same kind.
const SummaryText kSummaryTexts[] = {
    {"$LASTSAVEDBY", &SummaryFields::lastSavedBy},
    {"$HYPERLINKBASE", &SummaryFields::hyperlinkBase},
    {"$TITLE", &SummaryFields::title},
    {"$SUBJECT", &SummaryFields::subject},
    {"$AUTHOR", &SummaryFields::author},
    {"$KEYWORDS", &SummaryFields::keywords},
    {"$COMMENTS", &SummaryFields::comments},
    {"$REVISIONNUMBER", &SummaryFields::revisionNumber},
};

// ReadHeader takes all pairs up to the next group 9 as the value, so a name must stand directly
// before its own groups.
void Name(DxfPairs& out, const char* name) { out.push_back({9, name}); }

void WriteValue(DxfPairFiler& filer, const Variable& variable, const DatabaseHeader& header) {
    const auto code = static_cast<AcDb::DxfCode>(variable.code);
    std::visit(
        [&](const auto& member) {
            using T = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<T, NamedRecord>) {
                // A null id with a name as read means that the reference does not lead to a
                // record. The name from the file is then written again instead of being lost. Once
                // there is an id, the record's present name is written, so a renamed layer comes
                // out under its new name.
                const auto asRead = header.namesAsRead.find(variable.name);
                if ((header.*member.member).isNull() && asRead != header.namesAsRead.end())
                    filer.writePair(code, asRead->second);
                else
                    filer.writeString(code, RecordName(header.*member.member).c_str());
            } else {
                const auto& value = header.*member;
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, double>)
                    filer.writeDouble(code, value, kDfltPrec);
                else if constexpr (std::is_same_v<V, Adesk::Int16>)
                    filer.writeInt16(code, value);
                else if constexpr (std::is_same_v<V, AcGePoint3d>)
                    filer.writePoint3d(code, value, kDfltPrec);
                else if constexpr (std::is_same_v<V, AcGePoint2d>)
                    filer.writePoint2d(code, value, kDfltPrec);
                else if constexpr (std::is_same_v<V, AcGeVector3d>)
                    filer.writeVector3d(code, value, kDfltPrec);
                else if constexpr (std::is_same_v<V, AcCmColor>)
                    WriteDxfColor(&filer, value);
                else if constexpr (std::is_same_v<V, AcDb::LineWeight>)
                    filer.writeInt16(code, static_cast<Adesk::Int16>(value));
            }
        },
        variable.member);
}

// Gives the type of value a row stands for: a pointer to member yields the member's type, while
// NamedRecord, which is no such pointer, stays itself.
template <class T>
struct MemberValue {
    using type = T;
};
template <class V>
struct MemberValue<V DatabaseHeader::*> {
    using type = V;
};

// The kind of group a header member is read from; a colour is read by its own codes.
template <class V>
constexpr ValueKind KindOfMember() {
    // Line weights are integers in the file and fall to the last branch with the Int16 members.
    if constexpr (std::is_same_v<V, NamedRecord>)
        return ValueKind::kText;
    else if constexpr (std::is_same_v<V, double>)
        return ValueKind::kReal;
    else if constexpr (std::is_same_v<V, AcGePoint3d> || std::is_same_v<V, AcGeVector3d> ||
                       std::is_same_v<V, AcGePoint2d>)
        return ValueKind::kPoint;
    else
        return ValueKind::kInt16;
}

const wchar_t* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::kText:
            return L"text";
        case ValueKind::kReal:
            return L"real number";
        case ValueKind::kPoint:
            return L"point";
        default:
            return L"integer";
    }
}

// A group of another kind than the variable's is ignored: its value is not the variable's.
void NoteWrongKind(DxfPairFiler& filer, const Variable& variable, ValueKind kind,
                   const resbuf& item) {
    filer.note(L"the variable " + platform::Utf8ToWide(variable.name) + L" is given in group " +
               std::to_wstring(item.restype) + L", which holds no " + KindName(kind) +
               L"; ignored");
}

void NoteUnreadable(DxfPairFiler& filer, std::string_view name, const DxfPair* pair) {
    // Without a pair there is no text, code or line to report.
    if (pair == nullptr) return;
    filer.note(L"the variable " + platform::Utf8ToWide(name) + L" holds \"" +
                   platform::Utf8ToWide(pair->text) + L"\" in group " +
                   std::to_wstring(pair->code) + L", which is not a value of its kind; ignored",
               pair->line);
}

void ReadValue(DxfPairFiler& filer, const Variable& variable, DatabaseHeader& header) {
    resbuf item;
    // A value may have several groups. Each one that fits is taken, so for a single number the
    // last wins; an unreadable one ends the variable but leaves what was set before it.
    while (!filer.atEndOfObject()) {
        if (filer.readItem(&item) != Acad::eOk)
            return NoteUnreadable(filer, variable.name, filer.lastItem());
        std::visit(
            [&](const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<T, AcCmColor DatabaseHeader::*>) {
                    if (!ReadDxfColor(item, header.*member))
                        NoteWrongKind(filer, variable, ValueKind::kInt16, item);
                    // The code after this return is still compiled for a colour, though never run
                    // for it; it must stay valid for that type.
                    return;
                }
                using V = typename MemberValue<T>::type;
                constexpr ValueKind kind = KindOfMember<V>();
                // If $LTSCALE, a real, is given in group 70, the item holds an integer. The check
                // must come before the value is taken, since reading rreal from resval would then
                // give a meaningless number. The header keeps its value and the loop goes on.
                if (KindOfCode(item.restype) != kind)
                    return NoteWrongKind(filer, variable, kind, item);
                if constexpr (std::is_same_v<T, NamedRecord>) {
                    // The header stands before the tables in a DXF file, so there may be no record
                    // to look up yet. The name is left with the filer, together with the member it
                    // is for.
                    filer.deferName(member.table, item.resval.rstring, header.*member.member);
                    // WriteValue falls back on this text while the id is null.
                    header.namesAsRead[variable.name] = filer.lastItem()->text;
                } else {
                    auto& value = header.*member;
                    if constexpr (std::is_same_v<V, double>)
                        value = item.resval.rreal;
                    else if constexpr (std::is_same_v<V, Adesk::Int16>)
                        value = item.resval.rint;
                    else if constexpr (std::is_same_v<V, AcGePoint3d> ||
                                       std::is_same_v<V, AcGeVector3d>)
                        value.set(item.resval.rpoint[0], item.resval.rpoint[1],
                                  item.resval.rpoint[2]);
                    else if constexpr (std::is_same_v<V, AcGePoint2d>)
                        value.set(item.resval.rpoint[0], item.resval.rpoint[1]);
                    else if constexpr (std::is_same_v<V, AcDb::LineWeight>)
                        TakeEnum(&filer, item, value);
                }
            },
            variable.member);
    }
}

// The first group of a value that is not a value of its kind, or null. A variable the reader
// does not know is kept as its groups, but only groups that hold a value of their kind: a
// group kept unread would be written back as no reader takes it.
const DxfPair* FirstUnreadable(DxfPairFiler& filer, const DxfPair* first, const DxfPair* last) {
    // A point needs its y at least; the filer would make up what is missing.
    for (const DxfPair* pair = first; pair < last; ++pair)
        if (IsDxfPointCode(pair->code) && (pair + 1 == last || pair[1].code != pair->code + 10))
            return pair;
    // This moves the filer to the pairs being tested and leaves it there; whoever reads on must
    // call readFrom again.
    filer.readFrom(first, last);
    resbuf item;
    // A range without pairs ends at once and gives null, so a variable without a value is kept as
    // its name alone.
    while (!filer.atEndOfObject())
        if (filer.readItem(&item) != Acad::eOk) return filer.lastItem();
    return nullptr;
}

// The seed is used up when a handle at the end of the range is in use. When only a reference
// that names no object took it (such a reference is not written), the file's seed is one past
// its last object's handle, so that other readers see the handles above that free.
AcDbHandle SeedToWrite(const AcDbDatabase& database) {
    if (!database.handseed().isNull()) return database.handseed();
    const StubMap& stubs = DatabaseAccess::stubs(database);
    // Searching from the end finds the highest handle that has an object. If that is 2F, the seed
    // is 30, even where stubs without objects lie above it. A drawing with no objects gets the
    // seed 1.
    const auto last = std::find_if(stubs.rbegin(), stubs.rend(),
                                   [](const auto& entry) { return entry.second.hasObject(); });
    return last != stubs.rend() ? AcDbHandle(last->first.value() + 1) : AcDbHandle(1);
}

}  // namespace

void WriteHeader(AcDbDatabase& database, AcDb::AcDbDwgVersion version, DxfPairs& out) {
    DxfPairFiler filer(&database);
    filer.setVersion(version);
    const DatabaseHeader& header = DatabaseAccess::header(database);
    // These three have no row in kVariables, and ReadHeader takes each by its name. $ACADVER is
    // the version asked for, not the one the drawing was read from.
    Name(out, "$ACADVER");
    out.push_back({1, VersionName(version)});
    Name(out, "$DWGCODEPAGE");
    out.push_back({3, header.codePage});
    Name(out, "$HANDSEED");
    out.push_back({5, DxfHandleText(SeedToWrite(database))});
    for (const Variable& variable : kVariables) {
        // The versions compare in order of release. For kDHL_1014, $MEASUREMENT is written while
        // $CELWEIGHT and $INSUNITS are not.
        if (variable.since > version) continue;
        // One filer serves all the rows; without this each variable would also carry the values of
        // those before it.
        filer.pairs().clear();
        WriteValue(filer, variable, header);
        Name(out, variable.name);
        out.insert(out.end(), filer.pairs().begin(), filer.pairs().end());
    }
    const SummaryFields& summary = DatabaseAccess::summary(database);
    for (const SummaryText& text : kSummaryTexts) {
        if ((summary.*text.member).empty()) continue;
        Name(out, text.name);
        out.push_back({1, EncodeDxfText(summary.*text.member)});
    }
    // Tag and value must follow each other directly, because ReadHeader gives a value to the last
    // tag it has met. An empty value is written too, so that each tag keeps its partner.
    for (const auto& [key, value] : summary.custom) {
        Name(out, "$CUSTOMPROPERTYTAG");
        out.push_back({1, EncodeDxfText(key)});
        Name(out, "$CUSTOMPROPERTY");
        out.push_back({1, EncodeDxfText(value)});
    }
    for (const ForeignHeaderVariable& foreign : DatabaseAccess::foreignHeader(database)) {
        // A variable of a later version has no place in R12, where its groups would not be.
        if (HasFlatForms(version) &&
            !std::all_of(foreign.groups.begin(), foreign.groups.end(),
                         [](const auto& group) { return IsFlatFormCode(group.first); }))
            continue;
        out.push_back({9, platform::WideToUtf8(foreign.name)});
        for (const auto& [code, text] : foreign.groups) out.push_back({code, text});
    }
}

void ReadHeader(DxfPairFiler& filer, AcDbDatabase& database, const DxfPair* first,
                const DxfPair* last) {
    DatabaseHeader& header = DatabaseAccess::header(database);
    SummaryFields& summary = DatabaseAccess::summary(database);
    std::vector<ForeignHeaderVariable>& foreign = DatabaseAccess::foreignHeader(database);
    for (const DxfPair* at = first; at < last;) {
        // Pairs ahead of the first group 9 belong to no variable and are passed over.
        if (at->code != 9) {
            ++at;
            continue;
        }
        const std::string name = at->text;
        // For the codes 9, 10, 20, 30, 9 the value starts at the 10 and `at` stops at the second
        // 9, where the next round begins. Two names in a row give an empty range, which the
        // branches below must check before they look at valueStart.
        const DxfPair* valueStart = ++at;
        while (at < last && at->code != 9) ++at;
        const auto variable = std::find_if(std::begin(kVariables), std::end(kVariables),
                                           [&](const Variable& v) { return name == v.name; });
        const auto text = std::find_if(std::begin(kSummaryTexts), std::end(kSummaryTexts),
                                       [&](const SummaryText& t) { return name == t.name; });
        // The names handled specially are tried before the general case, so FirstUnreadable sees
        // only what no earlier branch has taken.
        if (variable != std::end(kVariables)) {
            filer.readFrom(valueStart, at);
            ReadValue(filer, *variable, header);
        } else if (text != std::end(kSummaryTexts) && valueStart < at &&
                   !valueStart->text.empty()) {
            summary.*text->member = DecodeDxfText(valueStart->text);
        } else if (name == "$CUSTOMPROPERTYTAG" && valueStart < at) {
            // The tag gets an empty value until its $CUSTOMPROPERTY follows. Equal tags are not
            // merged: each makes an entry of its own.
            summary.custom.emplace_back(DecodeDxfText(valueStart->text), L"");
        } else if (name == "$CUSTOMPROPERTY" && valueStart < at) {
            // A value before any tag is one of a tag without a name: kept apart, it would be
            // written after the tags and read back as the last one's.
            if (summary.custom.empty()) summary.custom.emplace_back();
            summary.custom.back().second = DecodeDxfText(valueStart->text);
        } else if (name == "$HANDSEED" && valueStart < at) {
            AcDbHandle seed;
            // Text that is no handle leaves the seed as it was, without a note.
            if (ParseDxfHandle(valueStart->text, seed)) DatabaseAccess::noteSeed(database, seed);
        } else if (name == "$ACADVER" && valueStart < at) {
            header.fileVersion = VersionOfName(valueStart->text);
        } else if (name == "$DWGCODEPAGE" && valueStart < at) {
            // WriteHeader puts this name into the file as it stands, so a text that is no name is
            // noted and the code page set before remains.
            if (IsCodePageName(valueStart->text))
                header.codePage = valueStart->text;
            else
                NoteUnreadable(filer, name, valueStart);
        } else if (const DxfPair* unreadable = FirstUnreadable(filer, valueStart, at)) {
            NoteUnreadable(filer, name, unreadable);
        } else {
            // A variable given again, in this header or an earlier one, takes the later value,
            // as a known one does.
            ForeignHeaderVariable kept{platform::Utf8ToWide(name), {}};
            // The texts are copied as the file gives them, with no decoding, and WriteHeader puts
            // them out unchanged.
            for (const DxfPair* pair = valueStart; pair < at; ++pair)
                kept.groups.emplace_back(pair->code, pair->text);
            const auto given = std::find_if(foreign.begin(), foreign.end(),
                                            [&](const auto& v) { return v.name == kept.name; });
            // Replacing the entry where it stands keeps the order of the variables and leaves one
            // of each name.
            if (given != foreign.end())
                *given = std::move(kept);
            else
                foreign.push_back(std::move(kept));
        }
    }
    // The header's pairs go when the caller returns: the filer points into them no longer.
    filer.readFrom(nullptr, nullptr);
}

}  // namespace platform::db
