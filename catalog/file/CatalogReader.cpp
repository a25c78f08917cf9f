/*
 * Walks one document cursor down the catalog and fills the groups, tables and devices of types
 * that the caller has prepared. Each level is entered with IntoElem and left with OutOfElem before
 * its function returns, so the caller's cursor is back on the element it was reading. Searches run
 * forward only, so the order of the reads has to match the order in which the writer puts the
 * elements out.
 */
#include "catalog/file/CatalogReader.h"

#include <algorithm>

#include "catalog/file/CatalogNames.h"
#include "common/units/basic/NumberRules.h"

namespace kest::devices::file {

namespace {

int ReadNumber(const CMarkup& doc, const wchar_t* attribute) {
    return kest::ReadInt32(doc.GetAttrib(attribute));
}

// Flags are written as 0 and 1; "true" in any case is read too.
bool ReadFlag(const CMarkup& doc, const wchar_t* attribute) {
    const CString text = doc.GetAttrib(attribute);
    return text == L"1" || CDeviceParameter::IsParamValTrue(text);
}

// Calls `read` inside each following child named `name` of the current level.
template <class Read>
void ForEach(CMarkup& doc, const wchar_t* name, Read read) {
    while (doc.FindElem(name)) {
        doc.IntoElem();
        read();
        doc.OutOfElem();
    }
}

// Calls `read` inside the next element named `name`, when there is one.
template <class Read>
void Within(CMarkup& doc, const wchar_t* name, Read read) {
    if (!doc.FindElem(name)) return;
    doc.IntoElem();
    read();
    doc.OutOfElem();
}

template <class Container>
void ReadBaseProps(CMarkup& doc, Container& node) {
    Within(doc, kBaseProps, [&] {
        while (doc.FindElem(kProperty)) {
            // The attributes are taken while the cursor still stands on the property; after
            // IntoElem they would be out of reach.
            CDeviceParameter prop(doc.GetAttrib(kGuid), doc.GetAttrib(kName),
                                  doc.GetAttrib(kDescription), ReadFlag(doc, kObligation),
                                  static_cast<ParameterTypes>(ReadNumber(doc, kType)),
                                  static_cast<ParameterDimensions>(ReadNumber(doc, kDimension)),
                                  doc.GetAttrib(kUnit));
            doc.IntoElem();
            while (doc.FindElem(kOption)) prop.AddOptions(doc.GetAttrib(kName));
            doc.OutOfElem();
            node.GetBaseProps4M().push_back(std::move(prop));
        }
    });
}

template <class Node>
void ReadMinorProps(CMarkup& doc, Node& node) {
    Within(doc, kMinorProps, [&] {
        while (doc.FindElem(kProps))
            node.GetMinorProps4M().emplace_back(doc.GetAttrib(kName), doc.GetAttrib(kValue));
    });
}

// Both lists are optional: a table without one of them gets no entries from it.
void ReadRows(CMarkup& doc, CDeviceTable& table) {
    Within(doc, kExcludedParams, [&] {
        while (doc.FindElem(kParam)) table.AddExcludedParam(doc.GetAttrib(kGuid));
    });
    Within(doc, kDevices, [&] {
        while (doc.FindElem(kDevice)) {
            CDevice& device = table.Get4M().emplace_back();
            device.SetId(ReadNumber(doc, kId));
            // The device keeps a plain pointer to its table, so the table must already be at its
            // final address when its rows are read.
            device.SetParentTable(&table);
            doc.IntoElem();
            while (doc.FindElem(kParam))
                device.GetProps4M().emplace_back(doc.GetAttrib(kGuid), doc.GetAttrib(kValue));
            doc.OutOfElem();
        }
    });
}

void ReadTables(CMarkup& doc, CDeviceGroup& group) {
    while (doc.FindElem(kDeviceTable)) {
        // Made on the heap first, so the address given to the devices stays the same when the
        // pointer is moved into the group at the end.
        auto table = std::make_shared<CDeviceTable>();
        table->SetName(doc.GetAttrib(kName));
        table->SetId(ReadNumber(doc, kId));
        table->SetShowParentBaseProps(ReadFlag(doc, kShowBaseProps));
        doc.IntoElem();
        // Image comes before specification in the file; looking for them the other way round would
        // pass the image over.
        if (doc.FindElem(kImage)) table->SetImageUrl(doc.GetAttrib(kValue));
        if (doc.FindElem(kSpecification)) table->SetSpecification(doc.GetAttrib(kValue));
        ReadBaseProps(doc, *table);
        ReadMinorProps(doc, *table);
        Within(doc, kTable, [&] { ReadRows(doc, *table); });
        doc.OutOfElem();
        group.AddTable(std::move(table));
    }
}

// The groups below a type (group null) or below a group. A group marked as a
// top group always joins the type; an unmarked one at type level has no group
// to join and is passed over.
void ReadGroups(CMarkup& doc, CDeviceType& type, CDeviceGroup* parent) {
    Within(doc, kDeviceGroups, [&] {
        while (doc.FindElem(kDeviceGroup)) {
            const bool top = ReadNumber(doc, kParentType) == 1;
            // The element is not entered, so its tables and nested groups are passed over with it,
            // even nested groups marked as top.
            if (!top && parent == nullptr) continue;
            // Groups are kept in a std::list, so this pointer stays valid when a nested group
            // marked as top is appended to the type further down.
            CDeviceGroup* group = top ? type.AddGroup() : parent->AddGroup();
            group->SetName(doc.GetAttrib(kName));
            group->SetId(ReadNumber(doc, kId));
            group->SetShowParentBaseProps(ReadFlag(doc, kShowBaseProps));
            doc.IntoElem();
            ReadBaseProps(doc, *group);
            ReadMinorProps(doc, *group);
            Within(doc, kDeviceTables, [&] { ReadTables(doc, *group); });
            ReadGroups(doc, type, group);
            doc.OutOfElem();
        }
    });
}

}  // namespace

bool ReadCatalog(CMarkup& doc, std::list<CDeviceType>& types) {
    // Reading starts at the top wherever an earlier user left the cursor.
    doc.ResetPos();
    if (!doc.FindElem(kRoot)) return false;
    doc.IntoElem();
    // The number goes to a static member and so belongs to no single catalog; a file without the
    // element skips the call.
    if (doc.FindElem(kMaxId)) CDeviceContainer::SetMaxid(ReadNumber(doc, kValue));
    while (doc.FindElem(kDeviceType)) {
        const CString name = doc.GetAttrib(kName);
        // Types are matched by name, not by id. A name that is not in the list is passed over with
        // its whole content, and two elements of the same name both add to the first matching
        // type.
        const auto type = std::find_if(types.begin(), types.end(), [&name](const CDeviceType& t) {
            return t.GetName() == name;
        });
        if (type == types.end()) continue;
        doc.IntoElem();
        ReadGroups(doc, *type, nullptr);
        doc.OutOfElem();
    }
    doc.OutOfElem();
    // A document with the right root counts as read even when none of its types matched.
    return true;
}

}  // namespace kest::devices::file
