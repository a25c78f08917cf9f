/*
 * Maps XML tag names to members of the section and union styles through two tables, which reading
 * and writing both walk, so a field is listed once for both directions. Each entry's at function
 * returns a pointer into the record it is given, held in a variant whose current type picks the
 * text conversion. ReadFields hands back the first required tag it cannot find, and the caller
 * builds its message from it.
 */
#include "dezudi/templates/imp/StyleFields.h"

#include <cwchar>

#include "common/text/NumberText.h"
#include "platform/xml/CMarkup.h"

namespace dezudi::tmplfile {

namespace {

// Joins several lambdas into one visitor: std::visit picks the call by the type the variant holds,
// and a type that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// The order here is the order in the file, and ReadFields searches forward, so a moved entry could
// be missed in files already written. work-text-align is the one entry that may be absent, and
// then gets 1.
const StyleField<PartStyleInfo> kPartFields[] = {
    {L"height",
     [](PartStyleInfo& s) -> FieldRef {
         // The 6 is the number of decimals for writing; reading does not use it.
         return RealField{&s.part.height, 6};
     }},
    {L"head-dist",
     [](PartStyleInfo& s) -> FieldRef {
         return RealField{&s.part.headDistance, 6};
     }},
    {L"head-show", [](PartStyleInfo& s) -> FieldRef { return &s.part.headShow; }},
    {L"work-border-opt", [](PartStyleInfo& s) -> FieldRef { return &s.work.border; }},
    {L"work-range-delta-x",
     [](PartStyleInfo& s) -> FieldRef {
         return RealField{&s.work.rangeDeltaX, 6};
     }},
    {L"work-range-delta-y",
     [](PartStyleInfo& s) -> FieldRef {
         return RealField{&s.work.rangeDeltaY, 6};
     }},
    {L"work-line-opt", [](PartStyleInfo& s) -> FieldRef { return &s.workObject.lineOpt; }},
    {L"work-text-opt", [](PartStyleInfo& s) -> FieldRef { return &s.workObject.textOpt; }},
    {L"work-text-pos", [](PartStyleInfo& s) -> FieldRef { return &s.workObject.position; }},
    {L"work-text-align", [](PartStyleInfo& s) -> FieldRef { return &s.workObject.align; }, false,
     1},
    {L"head-border-opt", [](PartStyleInfo& s) -> FieldRef { return &s.head.border; }},
    {L"head-cell-width",
     [](PartStyleInfo& s) -> FieldRef {
         return RealField{&s.head.width, 6};
     }},
    {L"head-line-opt", [](PartStyleInfo& s) -> FieldRef { return &s.headObject.lineOpt; }},
    {L"head-text-opt", [](PartStyleInfo& s) -> FieldRef { return &s.headObject.textOpt; }},
    {L"head-text-pos", [](PartStyleInfo& s) -> FieldRef { return &s.headObject.position; }},
    {L"head-text-align", [](PartStyleInfo& s) -> FieldRef { return &s.headObject.align; }},
    {L"head-text-offset",
     [](PartStyleInfo& s) -> FieldRef {
         // With one decimal written, 2.25 does not survive a save and a load.
         return RealField{&s.head.textOffset, 1};
     }},
};

const StyleField<UnionStyleInfo> kUnionFields[] = {
    {L"union-border-opt", [](UnionStyleInfo& s) -> FieldRef { return &s.cell.border; }},
    {L"union-cell-width",
     [](UnionStyleInfo& s) -> FieldRef {
         return RealField{&s.cell.width, 6};
     }},
    {L"union-line-opt", [](UnionStyleInfo& s) -> FieldRef { return &s.object.lineOpt; }},
    {L"union-text-opt", [](UnionStyleInfo& s) -> FieldRef { return &s.object.textOpt; }},
    {L"union-text-pos", [](UnionStyleInfo& s) -> FieldRef { return &s.object.position; }},
};

}  // namespace

std::span<const StyleField<PartStyleInfo>> PartGraphicFields() { return kPartFields; }
std::span<const StyleField<UnionStyleInfo>> UnionGraphicFields() { return kUnionFields; }

// A flag is true for exactly "true"; other text, "1" included, gives false. An integer field whose
// text has no leading number becomes 0.
void ReadField(const FieldRef& field, const CString& text) {
    std::visit(
        Overloaded{
            [&](const RealField& real) { *real.value = cmnCommonFuncs::string2double(text); },
            [&](int* value) {
                *value =
                    static_cast<int>(std::wcstol(static_cast<const wchar_t*>(text), nullptr, 10));
            },
            [&](bool* value) { *value = text == L"true"; },
            [&](CEntOptItem* options) { options->FromString(text); },
        },
        field);
}

void WriteField(CMarkup& doc, const wchar_t* name, const FieldRef& field) {
    std::visit(Overloaded{
                   [&](const RealField& real) {
                       doc.AddElem(name, cmnCommonFuncs::double2string(*real.value, real.decimals,
                                                                       0.0, true, false));
                   },
                   [&](int* value) { doc.AddElem(name, *value); },
                   [&](bool* value) { doc.AddElem(name, *value ? L"true" : L"false"); },
                   [&](CEntOptItem* options) { doc.AddElem(name, options->ToString()); },
               },
               field);
}

// Gives null when all went well. On a missing tag the fields before it are already changed in the
// record. An absent optional field gets its fallback through std::get for int*, which throws for
// another type, so only integer entries may be optional.
template <class Record>
const wchar_t* ReadFields(CMarkup& doc, std::span<const StyleField<Record>> fields,
                          Record& record) {
    for (const StyleField<Record>& field : fields) {
        const FieldRef target = field.at(record);
        if (doc.FindElem(field.name)) {
            ReadField(target, doc.GetData());
        } else if (field.required) {
            return field.name;
        } else {
            *std::get<int*>(target) = field.fallback;
        }
    }
    return nullptr;
}

// Takes the record by value because the at functions need a non-const reference, while the savers
// hold const styles.
template <class Record>
void WriteFields(CMarkup& doc, std::span<const StyleField<Record>> fields, Record record) {
    for (const StyleField<Record>& field : fields) WriteField(doc, field.name, field.at(record));
}

// The function templates are defined in this file, so a record type needs its instantiations here
// for other files to link against.
template const wchar_t* ReadFields(CMarkup&, std::span<const StyleField<PartStyleInfo>>,
                                   PartStyleInfo&);
template const wchar_t* ReadFields(CMarkup&, std::span<const StyleField<UnionStyleInfo>>,
                                   UnionStyleInfo&);
template void WriteFields(CMarkup&, std::span<const StyleField<PartStyleInfo>>, PartStyleInfo);
template void WriteFields(CMarkup&, std::span<const StyleField<UnionStyleInfo>>, UnionStyleInfo);

}  // namespace dezudi::tmplfile
