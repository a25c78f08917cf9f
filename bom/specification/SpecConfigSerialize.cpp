/*
 * Reads the configuration file into the holder: products, their GOSTs and one record for each
 * complete GOST. Load walks the products, LoadProduct the GOSTs and LoadTypes the children of one
 * GOST, all moving one shared CMarkup cursor. FindElem searches forward among siblings only, so
 * each IntoElem needs its OutOfElem before the search goes on at the level above.
 */
#include "bom/specification/SpecConfigSerialize.h"

#include <iterator>
#include <optional>

#include "bom/specification/SpecConfig.h"
#include "platform/xml/CMarkup.h"

namespace {

// Searched in this order from one moving cursor: an absent column is passed over, but one placed
// before a column already found is missed. With mass ahead of count in the file, mass is not read.
constexpr const wchar_t* kSpecColumns[] = {L"pos",  L"name",  L"type", L"code",   L"plant",
                                           L"unit", L"count", L"mass", L"comment"};
// In the order of DeviceViewOption's members, since ReadView fills them by position.
constexpr const wchar_t* kViewFields[] = {L"name", L"preview-name", L"block-name", L"driver-path"};

// The texts of the elements of that tag from the cursor on.
template <class Take>
void ForEachText(CMarkup& document, const wchar_t* tag, Take take) {
    while (document.FindElem(tag)) take(document.GetData());
}

// Runs the visit inside the next element of that tag, when there is one.
template <class Visit>
void InsideNext(CMarkup& document, const wchar_t* tag, Visit visit) {
    if (!document.FindElem(tag) || !document.IntoElem()) return;
    visit();
    document.OutOfElem();
}

std::optional<DeviceViewOption> ReadView(CMarkup& document) {
    CString texts[std::size(kViewFields)];
    for (size_t i = 0; i < std::size(kViewFields); ++i) {
        if (!document.FindElem(kViewFields[i])) return std::nullopt;
        texts[i] = document.GetData();
    }
    return DeviceViewOption{texts[0], texts[1], texts[2], texts[3]};
}

}  // namespace

bool CSpecConfigSerialize::Load() {
    CMarkup document;
    if (!document.Load(m_path)) return false;
    // Cleared only once the file has been read, so a failed read keeps the old configuration; a
    // file without a products element leaves the holder empty.
    m_holder.Clear();
    if (!document.FindElem(L"products")) return false;
    document.IntoElem();
    while (document.FindElem(L"product")) LoadProduct(document);
    document.OutOfElem();
    return true;
}

void CSpecConfigSerialize::LoadProduct(CMarkup& document) {
    const CString name = document.GetAttrib(L"name");
    if (name.IsEmpty()) return;
    CSpecConfigHolder::GostMap gosts;
    document.IntoElem();
    while (document.FindElem(L"gost")) {
        const CString gost = document.GetAttrib(L"name");
        if (gost.IsEmpty()) continue;
        CDeviceConfRecord record;
        document.IntoElem();
        const bool complete = LoadTypes(document, record);
        // Left before the result is looked at, so an incomplete record does not keep the cursor
        // inside this element.
        document.OutOfElem();
        if (complete) gosts[gost] = std::move(record);
    }
    document.OutOfElem();
    // A product none of whose GOSTs is complete is not stored; a repeated product name replaces
    // the earlier set whole.
    if (!gosts.empty()) m_holder.SetProduct(name, std::move(gosts));
}

// Each child is looked for after the one found before it, in the file's order.
bool CSpecConfigSerialize::LoadTypes(CMarkup& document, CDeviceConfRecord& record) const {
    if (!document.FindElem(L"key")) return false;
    record.SetKey(document.GetData());
    if (!document.FindElem(L"symbol")) return false;
    record.SetSymbol(document.GetData());
    const auto appendDoc = [&record](const CString& text, const CString& prefix) {
        if (!text.IsEmpty()) record.AppendDoc(prefix + text);
    };
    // File names are joined to the folder with no separator added, so the folder must bring its
    // own; table names are taken bare.
    if (m_source == DataSourceExcel) {
        ForEachText(document, L"file", [&](const CString& text) { appendDoc(text, m_folder); });
    } else if (m_source == DataSourceDB) {
        ForEachText(document, L"dbtable", [&](const CString& text) { appendDoc(text, L""); });
    }
    while (document.FindElem(L"add")) {
        const CString name = document.GetAttrib(L"name");
        if (!name.IsEmpty()) record.AppendAdditionalInfo(name, document.GetData());
    }
    if (document.FindElem(L"preview")) record.SetPreviewPath(document.GetData());
    InsideNext(document, L"view-table", [&] {
        while (document.FindElem(L"view")) {
            document.IntoElem();
            if (const auto view = ReadView(document)) record.AppendDeviceView(*view);
            document.OutOfElem();
        }
    });
    InsideNext(document, L"check-param", [&] {
        ForEachText(document, L"param",
                    [&record](const CString& text) { record.AppendCheckParam(text); });
    });
    InsideNext(document, L"spec-field-list", [&] {
        for (const wchar_t* column : kSpecColumns) {
            if (document.FindElem(column)) record.SetSpecField(column, document.GetData());
        }
    });
    return true;
}
