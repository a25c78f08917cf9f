// The hydraulic calculation dialog opened and closed on one long unbranched run (a source, then
// segment and node in turn, a consumer at the end: the tree nests one level a segment), against
// a bare walk that reads the same exchange file and builds the same items in plain nodes. Both
// sides must give the same items, each with its depth and text, before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/RatioReport.h"
#include "converters/hydroui/dialog/CalcModelDlg.h"
#include "converters/hydroui/dialog/MapEntries.h"
#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/hydroui/resource.h"
#include "converters/hydroui/tree/ObjectKinds.h"
#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/ValueConversions.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/controls/TreeCtrl.h"

namespace {

using zuluRunner::CZuluObject;
using zuluRunner::termo::CCustomer;
using zuluRunner::termo::CNode;
using zuluRunner::termo::CTermoSource;
using zuluRunner::termo::CTrassSegment;
using zuluRunner::termo::TaskConditions;

// Past 800 segments too: showing each item as it was inserted once worked out every row.
constexpr int kSizes[] = {200, 400, 800, 1600, 3200};

// An item as the user reads it: how deep it stands and its text.
using Items = std::vector<std::pair<int, std::wstring>>;

CStringRecord MapOf(const CZuluObject& object, long id) {
    CStringRecord map;
    object.Data2Info(map);
    map[CZuluObject::IDkey].Format(L"%ld", id);
    return map;
}

const kest::testing::TempFolder& Folder() {
    static const kest::testing::TempFolder folder;
    return folder;
}

// The exchange file of a run of `segments` segments: ids 1 (the source), 2, 3, ... in file
// order, each segment from the object before it to the one after.
std::wstring RunFile(int segments) {
    const std::wstring path = Folder().Wide("run-" + std::to_string(segments) + ".xml");
    std::vector<CStringRecord> objects;
    long id = 1;
    objects.push_back(MapOf(CTermoSource(), id++));
    for (int s = 0; s < segments; ++s) {
        CTrassSegment segment;
        segment.SetBegin_uch(id - 1);
        segment.SetEnd_uch(id + 1);
        objects.push_back(MapOf(segment, id++));
        if (s + 1 < segments)
            objects.push_back(MapOf(CNode(), id++));
        else
            objects.push_back(MapOf(CCustomer(), id++));
    }
    TaskConditions conditions;
    conditions.StartID = 1;
    CStringRecord system;
    conditions.ToMap(system);
    zuluRunner::CHydroObjHolder(path).Save(objects, system);
    return path;
}

const std::wstring& FileOf(int segments) {
    static std::map<int, std::wstring> files;
    auto& file = files[segments];
    if (file.empty()) file = RunFile(segments);
    return file;
}

void Collect(const CTreeCtrl& tree, HTREEITEM item, int depth, Items& items) {
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        items.emplace_back(depth, tree.GetItemText(item).GetString());
        Collect(tree, tree.GetChildItem(item), depth + 1, items);
    }
}

// The dialog, closed at once (no answer waits), keeping its tree's items as it closes.
class ReadDialog : public wl::zulu::CCalcModelDlg {
public:
    using CCalcModelDlg::CCalcModelDlg;
    Items items;

protected:
    void OnCancel() override {
        if (const auto* tree = dynamic_cast<const CTreeCtrl*>(GetDlgItem(IDC_TREE_PLACE)))
            Collect(*tree, tree->GetRootItem(), 0, items);
        CCalcModelDlg::OnCancel();
    }
};

Items DialogItems(int segments) {
    const wl::zulu::CModuleResourceScope resources;
    ReadDialog dialog(CString(FileOf(segments).c_str()), false, nullptr);
    dialog.DoModal();
    return std::move(dialog.items);
}

// The bare walk: the same file read, each object under the selected one as the dialog puts
// it (a segment under its start object, any other object under the segment before it).
struct Node {
    std::wstring text;
    std::vector<std::unique_ptr<Node>> children;
};

void Flatten(const Node& node, int depth, Items& items) {
    for (const auto& child : node.children) {
        items.emplace_back(depth, child->text);
        Flatten(*child, depth + 1, items);
    }
}

Items BareItems(int segments) {
    std::vector<CStringRecord> objects;
    CStringRecord system;
    zuluRunner::CHydroObjHolder(FileOf(segments)).Load(objects, system);
    Node root;
    std::map<long, Node*> byId;
    Node* selected = &root;
    for (const CStringRecord& map : objects) {
        const std::optional<int> type = wl::zulu::IntEntry(map, CZuluObject::ObjTypeKey);
        const std::optional<int> id = wl::zulu::IntEntry(map, CZuluObject::IDkey);
        const wl::zulu::ObjectKind* kind = type && id ? wl::zulu::KindOfType(*type) : nullptr;
        if (kind == nullptr) continue;
        if (kind->objType == wl::zulu::kSegmentType)
            if (const std::optional<int> start = wl::zulu::IntEntry(map, L"Begin_uch"))
                if (const auto found = byId.find(*start); found != byId.end())
                    selected = found->second;
        auto node = std::make_unique<Node>();
        node->text = wl::zulu::ItemText(*kind, *id).GetString();
        byId[*id] = node.get();
        selected = selected->children.emplace_back(std::move(node)).get();
    }
    Items items;
    Flatten(root, 0, items);
    return items;
}

void OpenAndClose(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(DialogItems(segments));
    state.counters["segments"] = segments;
}

void BareWalk(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BareItems(segments));
}

BENCHMARK(OpenAndClose)->Apply(kest::bench::AtSizes<kSizes>);
BENCHMARK(BareWalk)->Apply(kest::bench::AtSizes<kSizes>);

// Every item at its depth with its text on both sides, or the times mean nothing.
bool SameTrees() {
    for (const int segments : kSizes) {
        const Items dialog = DialogItems(segments);
        if (dialog.size() != static_cast<std::size_t>(2 * segments + 1) ||
            dialog != BareItems(segments))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::RunBySize(
        argc, argv,
        [] {
            if (SameTrees()) return true;
            std::fprintf(stderr, "the dialog's tree and the bare walk's differ\n");
            return false;
        },
        {"the calculation dialog's tree of one unbranched run", "bare walk", "dialog of a run",
         "segments", "OpenAndClose", "BareWalk"},
        kSizes);
}
