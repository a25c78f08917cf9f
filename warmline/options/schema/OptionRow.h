#pragma once
// One option of the schema as data: its key, type, default and description, and how the
// build gives it the default.

#include <span>
#include <variant>

#include "options/map/OptionMap.h"
#include "platform/base/strings/CString.h"

class CEntOptItem;
class CTextOptItem;
class CMTextOptItem;
class CPolyOptItem;
struct ProfOpt;

namespace wl::schema {

// The data-folder location a path default is appended to.
enum class Folder { kNone, kData, kTemplates, kCatalogue, kView, kReports };

// How the build treats a row, as bits.
enum Build : unsigned {
    kAssign = 0,
    // The default is the variable's initial value; the build leaves the variable alone.
    kInitial = 1,
    // The record is cleared before its fields are set.
    kCleared = 2,
    // The text ends with the paragraph break of a masked note.
    kRowBreak = 4,
};

// A member of the profile drawing options record that an option is bound to.
using ProfMember = std::variant<std::monostate, CString ProfOpt::*, int ProfOpt::*,
                                double ProfOpt::*, CEntOptItem ProfOpt::*, CTextOptItem ProfOpt::*,
                                CMTextOptItem ProfOpt::*, CPolyOptItem ProfOpt::*>;

struct OptionRow {
    constexpr OptionRow(const wchar_t* key, COptMapItem::Type type, const wchar_t* value,
                        const wchar_t* description, Folder folder = Folder::kNone,
                        unsigned build = kAssign, const wchar_t* source = nullptr,
                        ProfMember member = {})
        : key(key),
          type(type),
          value(value),
          description(description),
          folder(folder),
          build(build),
          source(source),
          member(member) {}

    const wchar_t* key;
    COptMapItem::Type type;
    // The default as the options file holds it; for a record, the elements of the fields
    // the build sets.
    const wchar_t* value;
    const wchar_t* description;
    Folder folder;
    unsigned build;
    // A record starts as a copy of this option's record; a number is this option's value
    // plus the row's. A key of the row's own group, else "group/key".
    const wchar_t* source;
    ProfMember member;
};

struct OptionGroup {
    const wchar_t* key;
    std::span<const OptionRow> rows;
};

}  // namespace wl::schema
