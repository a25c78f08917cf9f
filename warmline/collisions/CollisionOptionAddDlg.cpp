/*
 * Runs the form in which one collision rule set gets its name, object type, two distance limits
 * and drawing objects. The object buttons write into the caller's rule set at once and refresh the
 * count, while name, type and limits stay in the controls until OnOK has checked the name.
 * Choosing a type loads its limits from the shared distance table, and confirming a type unknown
 * to the table adds it there. Cancelling therefore keeps the object changes and drops the rest.
 */
#include "warmline/collisions/CollisionOptionAddDlg.h"

#include <algorithm>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/database/DocLocker.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/view/Highlighting.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/collisions/CollisionIds.h"
#include "warmline/collisions/LayerChooseDlg.h"
#include "warmline/collisions/LayerNames.h"
#include "warmline/collisions/MinDistances.h"
#include "warmline/plan-commands/topo/TopoClassifier.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Новое правило";

// Gives both limits the same bounds, 0 to 30 with two decimals, so that they cannot drift apart.
void SetUpDistance(kest::controls::CNumberEdit& edit, double value) {
    edit.SetRange(0.0, 30.0);
    edit.SetPrecision(2);
    edit.NumberOnly(true);
    edit.SetValue(value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCollisionOptionAddDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_RULE_BY_LAYER_LIST, OnSelectByLayerList)
ON_BN_CLICKED(IDC_RULE_PICK_OBJECTS, OnSelectObjects)
ON_BN_CLICKED(IDC_RULE_LAYER_BY_OBJECT, OnSelectLayerByObject)
ON_BN_CLICKED(IDC_RULE_VIEW, OnViewDrawing)
ON_CONTROL(CBN_SELCHANGE, IDC_RULE_TYPE, OnTypeChanged)
END_MESSAGE_MAP()

CCollisionOptionAddDlg::CCollisionOptionAddDlg(CollisionRuleSet* ruleSet,
                                               const std::vector<CString>* takenNames,
                                               MinDistanceTable* table, bool takeDistances)
    : CAcUiDialog(IDD_COLLISION_RULE, nullptr),
      m_ruleSet(ruleSet),
      m_takenNames(takenNames),
      m_table(table),
      m_takeDistances(takeDistances) {}

// Ties the members to their controls. The name field has no member here and is reached through
// GetDlgItem where it is needed.
void CCollisionOptionAddDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_RULE_TYPE, m_type);
    DDX_Control(exchange, IDC_RULE_BY_LAYER_LIST, m_byLayerList);
    DDX_Control(exchange, IDC_RULE_PICK_OBJECTS, m_pickObjects);
    DDX_Control(exchange, IDC_RULE_LAYER_BY_OBJECT, m_layerByObject);
    DDX_Control(exchange, IDC_RULE_VIEW, m_view);
    DDX_NumEdit(exchange, IDC_RULE_COUNT, m_count, false);
    DDX_NumEdit(exchange, IDC_RULE_CHANNEL, m_channel, true);
    DDX_NumEdit(exchange, IDC_RULE_CHANNELLESS, m_channelless, true);
}

BOOL CCollisionOptionAddDlg::OnInitDialog() {
    SetDialogName(L"ВЛ_КОЛЛИЗИИ_НОВОЕ_ПРАВИЛО");
    // The base call runs the data exchange that attaches the controls, so everything that touches
    // a button, the type list or a number field has to come after it.
    CAcUiDialog::OnInitDialog();
    SetWindowText(kCaption);
    m_byLayerList.AutoLoad();
    m_pickObjects.AutoLoad();
    m_layerByObject.AutoLoad();
    m_view.AutoLoad();
    CWnd* name = GetDlgItem(IDC_RULE_NAME);
    name->SetWindowText(m_ruleSet->name);
    m_count.SetPrecision(0);
    ShowCount();
    // The number only mirrors the length of the object list, so it cannot be typed.
    m_count.SetReadOnly(TRUE);
    SetUpDistance(m_channel, m_ruleSet->channelDistance);
    SetUpDistance(m_channelless, m_ruleSet->channellessDistance);
    FillTypes();
    // Selecting an entry from code sends no change notice, so the handler is called directly, and
    // only after FillTypes has made a selection. When an existing set is edited this is skipped,
    // because the table's limits would overwrite the set's own.
    if (m_takeDistances) OnTypeChanged();
    name->SetFocus();
    // FALSE tells the system that the focus has been set here; with TRUE it would move to the
    // dialog's first control.
    return FALSE;
}

void CCollisionOptionAddDlg::FillTypes() {
    for (const auto& [type, networks] : *m_table) m_type.AddString(type.GetString());
    const CString& own = m_ruleSet->objectType;
    // A set may carry a type the table does not have. It is added to the list so that the set can
    // still be shown with its own type.
    if (!own.IsEmpty() && !m_table->contains(own)) m_type.AddString(own.GetString());
    const int found = m_type.FindString(0, own.GetString());
    // Without a match the first entry is selected.
    m_type.SetCurSel(found == CB_ERR ? 0 : found);
}

void CCollisionOptionAddDlg::OnTypeChanged() {
    const int index = m_type.GetCurSel();
    // An empty list has no selection, and then both limits stay as they are.
    if (index == CB_ERR) return;
    CString type;
    m_type.GetLBText(index, type);
    // These zeros are what the fields show for a type that the table lacks, replacing whatever
    // stood there before.
    double channel = 0.0;
    double channelless = 0.0;
    if (const auto entry = m_table->find(type); entry != m_table->end())
        GetMinDistances(entry->second, channel, channelless);
    m_channel.SetValue(channel);
    m_channelless.SetValue(channelless);
}

void CCollisionOptionAddDlg::ShowCount() {
    m_count.SetValue(static_cast<double>(m_ruleSet->objects.length()));
}

// Replaces the set's objects with those found on the layer. Objects picked earlier are not kept,
// so choosing two layers in turn leaves only the second one's.
void CCollisionOptionAddDlg::TakeLayer(const CString& layer) {
    AcDbObjectIdArray entities;
    cmnAcadDB::getEntities({}, CString(), layer, entities);
    m_ruleSet->objects = entities;
    ShowCount();
}

void CCollisionOptionAddDlg::OnSelectByLayerList() {
    const cmnAcadDB::CLayerUnlocker unlocker;
    std::vector<CString> names;
    if (!GetLayerNames(names)) {
        MessageBox(L"Не удалось получить список слоев", L"Выбор слоя", MB_OK | MB_ICONERROR);
        return;
    }
    std::vector<CString> chosen;
    CLayerChooseDlg choice(L"Список слоев", &names, &chosen, this);
    // Only the first chosen layer is used. Cancelling, or confirming without a choice, leaves the
    // objects as they were.
    if (choice.DoModal() == IDOK && !chosen.empty()) TakeLayer(chosen.front());
}

void CCollisionOptionAddDlg::OnSelectObjects() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocker;
    // Picking in the drawing from an open dialog has to be bracketed by this call and
    // CompleteEditorCommand below. The loop is left only by its break, so the closing call is
    // reached.
    BeginEditorCommand();
    AcDbObjectIdArray& objects = m_ruleSet->objects;
    for (;;) {
        // Made anew on each pass, so the highlighting follows the list after every pick.
        const cmnAcadDB::CHighliteEntity highlighted(objects);
        AcDbObjectId picked;
        // Any result other than a picked object, such as a cancelled prompt, ends the picking.
        // What was chosen up to then remains.
        if (cmnAcadDB::selectEntity(L"\nУкажите объект:", picked) != Acad::eOk) break;
        const int at = objects.find(picked);
        // A pick toggles: an object already in the list is taken out. Picking A, B and A again
        // leaves only B.
        if (at >= 0)
            objects.removeAt(at);
        else
            objects.append(picked);
    }
    CompleteEditorCommand();
    ShowCount();
}

// Takes the layer from one picked object and then goes the same way as a choice from the layer
// list. A cancelled pick changes nothing.
void CCollisionOptionAddDlg::OnSelectLayerByObject() {
    const cmnAcadDB::CLayerUnlocker unlocker;
    BeginEditorCommand();
    AcDbObjectId picked;
    if (cmnAcadDB::selectEntity(L"\nУкажите объект на чертеже:", picked) == Acad::eOk) {
        CString layer;
        {
            // The inner block closes the entity before TakeLayer goes through the drawing. If it
            // cannot be opened, the layer stays empty and the objects are left alone.
            const AcDbObjectPointer<AcDbEntity> entity(picked, AcDb::kForRead, true);
            if (entity.openStatus() == Acad::eOk) layer = entity->layer();
        }
        if (!layer.IsEmpty()) TakeLayer(layer);
    }
    CompleteEditorCommand();
}

void CCollisionOptionAddDlg::OnViewDrawing() { ShowDrawing(*this); }

// Shows the reason and returns the focus to the name. The dialog stays open because OnOK then
// returns without ending it.
bool CCollisionOptionAddDlg::Refuse(const wchar_t* message) {
    MessageBox(message, kCaption, MB_OK | MB_ICONERROR);
    GetDlgItem(IDC_RULE_NAME)->SetFocus();
    return false;
}

void CCollisionOptionAddDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    CString name;
    GetDlgItem(IDC_RULE_NAME)->GetWindowText(name);
    if (name.IsEmpty()) {
        Refuse(L"Не задано имя набора!");
        return;
    }
    // The comparison is exact, so names differing in case count as different. When a set is
    // edited, the caller leaves its own name out of this list, so it can be confirmed unchanged.
    if (std::find(m_takenNames->begin(), m_takenNames->end(), name) != m_takenNames->end()) {
        Refuse(L"Заданное имя набора уже существует!");
        return;
    }
    CString type;
    // The text is read instead of the selected entry, so that a type typed by hand counts as well.
    m_type.GetWindowText(type);
    const double channel = m_channel.GetValue();
    const double channelless = m_channelless.GetValue();
    // Only a new type enters the table, with the limits given here. For a known type the table
    // keeps its values and the changed limits apply to this rule set alone.
    if (!m_table->contains(type))
        (*m_table)[type] = {{kHeatNetworkInChannelClass, channel},
                            {kHeatNetworkClass, channelless}};
    // Name, type and limits are stored only after both checks have passed, so a refused OK leaves
    // them unchanged.
    m_ruleSet->name = name;
    m_ruleSet->objectType = type;
    m_ruleSet->channelDistance = channel;
    m_ruleSet->channellessDistance = channelless;
    EndDialog(IDOK);
}

}  // namespace wl::plan
