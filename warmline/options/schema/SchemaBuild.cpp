#include "warmline/options/schema/SchemaBuild.h"

#include <type_traits>

#include "common/text/ReadReal.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "options/records/TextOptItem.h"
#include "profile/view/ProfOpt.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/schema/SchemaTables.h"
#include "warmline/shell/Folders.h"

namespace wl::schema {
namespace {

// The option a row starts from: "group/key", or a key of the row's own group.
OptionVariable SourceOf(const wchar_t* group, const wchar_t* source) {
    const CString text(source);
    const int slash = text.Find(L'/');
    if (slash < 0) return FindOptionVariable(group, source);
    return FindOptionVariable(text.Left(slash), text.Mid(slash + 1));
}

template <class T>
void AssignRecord(const wchar_t* group, const OptionRow& row, T& record) {
    if (row.build & kCleared) {
        // A device record clears only its entity fields.
        if constexpr (std::is_same_v<T, CDeviceOpt>)
            record.CEntOptItem::Clear();
        else
            record.Clear();
    }
    if (row.source != nullptr) record = *std::get<T*>(SourceOf(group, row.source));
    if (*row.value != L'\0') record.FromString(row.value);
}

template <class T>
void AssignPlain(const wchar_t* group, const OptionRow& row, T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (row.source != nullptr) {
            value = *std::get<T*>(SourceOf(group, row.source)) +
                    static_cast<T>(cmnCommonFuncs::ReadLeadingReal(row.value));
            return;
        }
    }
    CString text = FolderPath(row.folder) + row.value;
    if (row.build & kRowBreak) text += KestMaskTNote::RowSeparator();
    COptMapItem(row.type, &value, {}).FromText(text);
}

void AssignDefault(const wchar_t* group, const OptionRow& row, const OptionVariable& variable) {
    if (row.build & kInitial) return;
    std::visit(
        [&](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_base_of_v<CEntOptItem, T>)
                AssignRecord(group, row, *value);
            else
                AssignPlain(group, row, *value);
        },
        variable);
}

// The members of the profile record that are no options: the frame block's attribute tags
// and the mark of its objects.
void SetProfileRecordNames() {
    ProfOpt& record = GetProfOpt();
    record.lengthParamName = profile_names::kLengthParam;
    record.heightParamName = profile_names::kHeightParam;
    record.scaleOffsetParamName = profile_names::kScaleOffsetParam;
    record.horScaleTag = profile_names::kHorScaleTag;
    record.vertScaleTag = profile_names::kVertScaleTag;
    record.nameTag = profile_names::kNameTag;
    record.xDataMark = kProductMark;
}

COptionMap BuildGroup(const OptionGroup& group) {
    if (CString(group.key) == kProfileRecordGroup) SetProfileRecordNames();
    COptionMap map;
    for (const OptionRow& row : group.rows) {
        const OptionVariable variable = FindOptionVariable(group.key, row.key);
        AssignDefault(group.key, row, variable);
        std::visit([&](auto* value) { map.Add(row.key, *value, row.description); }, variable);
    }
    return map;
}

}  // namespace

CString FolderPath(Folder folder) {
    switch (folder) {
        case Folder::kNone:
            return {};
        case Folder::kData:
            return g_dataRoot.GetPath();
        case Folder::kTemplates:
            return g_templateFolder.GetPath();
        case Folder::kCatalogue:
            return g_catalogueFolder.GetPath();
        case Folder::kView:
            return g_viewConstructionFolder.GetPath();
        case Folder::kReports:
            return g_reportsFolder.GetPath();
    }
    return {};
}

void BuildGroups(std::map<CString, COptionMap>& groups) {
    for (const OptionGroup& group : AllGroups()) groups[group.key] = BuildGroup(group);
    SlidingSupportsFilePath() = g_dataRoot.GetPath() + L"Подвижные опоры.xml";
}

}  // namespace wl::schema
