/*
 * Opens the modal editors by joining a property grid to a CGridDialog through a fill and a take
 * callback. Record editors share EditRecord, which edits a copy and assigns it back on OK. The
 * layer and option group editors have no copy: their rows hold the pending values, and take writes
 * these into the objects when the user confirms. The callbacks capture locals by reference, which
 * works because DoModal returns before those locals go out of scope.
 */
#include "options/editors/PropEditors.h"

#include <vector>

#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"
#include "options/editors/EntityPropGrid.h"
#include "options/editors/FieldRows.h"
#include "options/editors/GridDialog.h"
#include "options/editors/OptLanguage.h"

namespace {

// Runs the editor over a working copy, which the record takes on OK.
template <class Record>
int EditRecord(Record& record, CLayerOptMap& layers, CWnd* parent,
               const std::function<void(CEntityPropGrid&)>& more = {},
               const std::function<void()>& takeMore = {}) {
    // The copy has the type the caller names, so each editor below passes its own record type and
    // the assignment on OK covers that type's fields.
    Record working(record);
    // Declared before the dialog, which refers to it, so that it is destroyed after the dialog.
    CEntityPropGrid grid(working, layers);
    options::CGridDialog dialog(
        grid,
        [&] {
            // Extra rows come after FillProp, which begins by clearing the grid and would remove
            // them.
            grid.FillProp(working);
            if (more) more(grid);
        },
        [&] {
            grid.GetPropW();
            if (takeMore) takeMore();
        },
        parent);
    const int result = static_cast<int>(dialog.DoModal());
    // After Cancel the copy is simply dropped and the record stays untouched.
    if (result == IDOK) record = working;
    return result;
}

// A row offering the texts, showing the chosen one; its index is read back.
struct ChoiceRow {
    std::vector<CString> texts;
    // Set by Make and owned by the grid once added to it, so Chosen may be called only after Make
    // and while the grid still has the row.
    kest::controls::CMFCPropertyGridEnumProperty* row = nullptr;

    CMFCPropertyGridProperty* Make(const wchar_t* caption, int chosen) {
        // An index outside the texts shows the first one. With three texts, 2 stays 2, while 3 or
        // -1 becomes 0, and OK then hands back 0 unless the user picks another.
        const int shown = chosen >= 0 && chosen < static_cast<int>(texts.size()) ? chosen : 0;
        row =
            new kest::controls::CMFCPropertyGridEnumProperty(options::OptText(caption), L"", shown);
        // The index of each text is its option's data, which is what Chosen returns, so the order
        // of the texts is the meaning of the number.
        for (std::size_t index = 0; index < texts.size(); ++index)
            row->AddEnumOption(texts[index], static_cast<long>(index));
        return row;
    }
    int Chosen() const { return static_cast<int>(row->GetData()); }
};

}  // namespace

int ShowEntityPropEditor(CEntOptItem& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}
int ShowPolyPropEditor(CPolyOptItem& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}
int ShowTextPropEditor(CTextOptItem& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}
int ShowMTextPropEditor(CMTextOptItem& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}
int ShowSecPropEditor(CSecOptItem& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}
int ShowHatchPropEditor(CHatchOptItem& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}
int ShowDevicePropEditor(CDeviceOpt& record, CLayerOptMap& layers, CWnd* parent) {
    return EditRecord(record, layers, parent);
}

int ShowMTextAlignPropEditor(CMTextOptItem& record, CLayerOptMap& layers, int& horz, int& vert,
                             CWnd* parent) {
    using options::OptText;
    // The order fixes the codes handed to the caller: 0 left, 1 centre, 2 right, and below 0 top,
    // 1 middle, 2 bottom.
    ChoiceRow horizontal{{OptText(L"Слева"), OptText(L"Центр"), OptText(L"Справа")}};
    ChoiceRow vertical{{OptText(L"По верху"), OptText(L"По середине"), OptText(L"По низу")}};
    // The choices wait in these locals, and the caller's values change only together with the
    // record on OK.
    int chosenHorz = horz;
    int chosenVert = vert;
    const int result = EditRecord(
        record, layers, parent,
        [&](CEntityPropGrid& grid) {
            // The group stands outside the grid's list of field rows, so GetPropW passes it by and
            // the second callback reads it instead.
            auto* group = new CMFCPropertyGridProperty(OptText(L"Выравнивание в ячейке"));
            group->AddSubItem(horizontal.Make(L"По горизонтали", horz));
            group->AddSubItem(vertical.Make(L"По вертикали", vert));
            grid.AddProperty(group);
        },
        [&] {
            chosenHorz = horizontal.Chosen();
            chosenVert = vertical.Chosen();
        });
    if (result == IDOK) {
        horz = chosenHorz;
        vert = chosenVert;
    }
    return result;
}

int ShowLayerConfigDlg(CLayerOptMap& layers, CWnd* parent) {
    CMFCPropertyGridCtrl grid;
    // Pairs each configuration with its own rows. The plain pointers rely on the map keeping the
    // configurations alive while the dialog runs.
    std::vector<std::pair<CLayerOptConfig*, std::vector<CMFCPropertyGridProperty*>>> shown;
    options::CGridDialog dialog(
        grid,
        [&] {
            for (const auto& [name, config] : layers) {
                // A name with an empty configuration gets no group and no entry in the list, so
                // take never meets a null pointer.
                if (!config) continue;
                auto* group = new CMFCPropertyGridProperty(name);
                // A new builder for each layer gives each its own row list, placed under the group
                // instead of at the top level.
                options::FieldRowsBuilder builder(grid, group, layers);
                config->VisitFields(builder);
                grid.AddProperty(group);
                shown.emplace_back(config.get(), builder.Rows());
            }
        },
        [&] {
            for (auto& [config, rows] : shown) {
                // Each configuration gets a new reader, which starts again at its first row.
                options::FieldRowsReader reader(rows);
                config->VisitFields(reader);
            }
        },
        parent);
    return static_cast<int>(dialog.DoModal());
}

int ShowOptAdvancedDlg(std::map<CString, COptionMap>& groups, CLayerOptMap&) {
    CMFCPropertyGridCtrl grid;
    // Remembers which option each row stands for, so take needs no lookup by name.
    std::vector<std::pair<const COptMapItem*, kest::controls::CStringProperty*>> shown;
    options::CGridDialog dialog(
        grid,
        [&] {
            for (const auto& [key, group] : groups) {
                auto* row = new CMFCPropertyGridProperty(key);
                for (const auto& [option, item] : group.Items()) {
                    // Options of any kind are edited as text: ToText fills the row here, and
                    // FromText receives the row's string on OK, for unchanged rows too.
                    auto* value = new kest::controls::CStringProperty(option, item.GetDescription(),
                                                                      item.ToText());
                    row->AddSubItem(value);
                    shown.emplace_back(&item, value);
                }
                grid.AddProperty(row);
            }
        },
        [&] {
            for (const auto& [item, row] : shown) item->FromText(row->GetString());
        },
        nullptr);
    return static_cast<int>(dialog.DoModal());
}
