/*
 * Builds catalogs in memory for the file, hook and kind tests. RegisteredTypes gives the bare
 * types, and SampleCatalog fills two of them through the small helpers, which name a group or
 * table, give it an id and add devices. Ids are set by hand, so the shared highest id is set by
 * hand too. Several tests expect the exact names, ids and values below, so a change here must be
 * carried over to them.
 */
#pragma once
// Catalogs for the tests: the registered types, and a sample tree that uses
// every part of the file format.

#include <filesystem>

#include "catalog/file/TolmarchHolder.h"
#include "catalog/kinds/PipeKinds.h"
#include "platform/base/strings/Utf8.h"

namespace kest::devices::testing {

inline CString Wide(const std::filesystem::path& path) {
    return CString(platform::Utf8ToWide(path.string()));
}

// A holder with the registered types and no groups (what a load that finds
// no file leaves).
inline CTolmarchHolder RegisteredTypes() {
    CTolmarchHolder holder;
    // The result is ignored because this load is meant to fail.
    holder.Load(L"/nonexistent/catalog.xml");
    return holder;
}

inline CDeviceType& TypeById(CTolmarchHolder& holder, int id) {
    // The lookup is dereferenced at once, so the id must be that of a registered type, 0 to 10.
    return *holder.GetDeviceTypeById4M(id);
}

inline CDeviceGroup* NamedGroup(CDeviceGroup* group, const CString& name, int id) {
    group->SetName(name);
    group->SetId(id);
    // Handing the group back lets callers nest AddGroup and NamedGroup in one expression.
    return group;
}

inline std::shared_ptr<CDeviceTable> NamedTable(const CString& name, int id) {
    auto table = std::make_shared<CDeviceTable>();
    table->SetName(name);
    table->SetId(id);
    return table;
}

inline void AddDevice(CDeviceTable& table, int id,
                      std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    CDevice device;
    device.SetId(id);
    // A property pairs a parameter's GUID with its value as text; the names such as "d" appear
    // only when a device's map is read.
    for (const auto& [guid, value] : values) device.AddProp({guid, value});
    table.AddDevice(device);
}

// Pipes with groups two deep, options, excluded parameters, texts that need
// escaping, a group without tables and one with a table deeper down.
inline CTolmarchHolder SampleCatalog() {
    CTolmarchHolder holder = RegisteredTypes();
    CDeviceType& pipes = TypeById(holder, CPipeInfo::sId);
    CDeviceGroup* steel = NamedGroup(pipes.AddGroup(), L"Стальные & <прочие>", 10);
    steel->SetShowParentBaseProps(true);
    steel->AddBaseProp(CDeviceParameter(L"1A2B3C4D-0000-4000-8000-000000000001", L"grade",
                                        L"Марка \"стали\"", true, ptChoice, pdNone, L"",
                                        {L"Ст3", L"09Г2С"}));
    steel->AddMinorProp({L"C1C2A0D5-FC5C-4640-957A-E115315A650F", L"ГОСТ 10704-91"});
    CDeviceGroup* welded = NamedGroup(steel->AddGroup(), L"Сварные", 11);
    auto table = NamedTable(L"Трубы 108", 12);
    table->SetImageUrl(L"images/pipe.png");
    table->SetSpecification(L"Труба %d x %s");
    table->AddBaseProp(CDeviceParameter(L"1A2B3C4D-0000-4000-8000-000000000002", L"len2", L"Length",
                                        false, ptReal, pdLength, L"мм"));
    table->AddMinorProp({L"7A172911-C3BF-4D6C-BD6E-E205B73557A2", L"Сталь 20"});
    table->AddExcludedParam(L"AC3176DE-5FE9-4300-9153-BF5B7749866D");
    AddDevice(*table, 13,
              {{L"866CE5A2-1DE4-4D1C-8A87-51E4EACBC0D0", L"108"},
               {L"D45FF684-212D-48AC-ADE8-338E4D3429F0", L"4"}});
    AddDevice(*table, 14, {{L"866CE5A2-1DE4-4D1C-8A87-51E4EACBC0D0", L"159"}});
    welded->AddTable(table);
    NamedGroup(pipes.AddGroup(), L"Пустая", 15);
    CDeviceType& bends = TypeById(holder, CTapsInfo::sId);
    CDeviceGroup* deep = NamedGroup(bends.AddGroup(), L"A", 20);
    // Starting from A with id 20, the loop adds B (21), C (22) and D (23), each inside the one
    // before. Table T then hangs four groups deep.
    for (int level = 1; level < 4; ++level)
        deep = NamedGroup(deep->AddGroup(), CString(wchar_t(L'A' + level)), 20 + level);
    auto bendTable = NamedTable(L"T", 30);
    AddDevice(*bendTable, 31, {{L"4D8E53F1-3510-4132-AEB9-AE4DDD9A2E71", L"90"}});
    deep->AddTable(bendTable);
    // 31 is the highest id used above, that of the device in table T. The value is shared by the
    // whole process, so a test that wants another one must set it after this call.
    CDeviceContainer::SetMaxid(31);
    return holder;
}

}  // namespace kest::devices::testing
