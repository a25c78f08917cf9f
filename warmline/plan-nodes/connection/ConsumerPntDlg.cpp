/*
 * Supplies the consumer's side of the shared connection dialog: control ids and texts go to the
 * base constructor, and the overrides look the consumer up in the base model by its id. ShowChosen
 * only fills controls, while TakeChosen and TakeNamed write to the record, so browsing and storing
 * stay apart.
 */
#include "warmline/plan-nodes/connection/ConsumerPntDlg.h"

#include "model/base/BaseModel.h"
#include "warmline/plan-nodes/connection/ConnectionDlgIds.h"

namespace wl::plan {

namespace {

// The values are matched to the fields by position alone; two control ids exchanged here would
// still compile and bind the wrong controls.
const ConnectionDialogIds kConsumerIds{
    IDD_CONSUMER_POINT,        L"Точка подключения потребителя",
    L"Задайте потребитель!",   IDC_CONSUMER_POSITION,
    IDC_CONSUMER_MODEL,        IDC_CONSUMER_PROFILE,
    IDC_CONSUMER_HEIGHT_RADIO, IDC_CONSUMER_DEPTH_RADIO,
    IDC_CONSUMER_MARK_RADIO,   IDC_CONSUMER_HEIGHT,
    IDC_CONSUMER_DEPTH,        IDC_CONSUMER_MARK,
    IDC_CONSUMER_CONST_HEIGHT, IDC_CONSUMER_CONST_DEPTH,
    IDC_CONSUMER_VIEW,
};

constexpr int kLoadDecimals = 4;

}  // namespace

CConsumerPntDlg::CConsumerPntDlg(AbonentInfo& info, BaseModel::CBaseModel& model, CWnd* parent)
    : CConnectionDlg(kConsumerIds, info, model, parent) {}

void CConsumerPntDlg::DoDataExchange(CDataExchange* exchange) {
    CConnectionDlg::DoDataExchange(exchange);
    DDX_NumEdit(exchange, IDC_CONSUMER_HEAT, m_heat, false);
    DDX_NumEdit(exchange, IDC_CONSUMER_VENT, m_vent, false);
    DDX_NumEdit(exchange, IDC_CONSUMER_HOT, m_hot, false);
    DDX_NumEdit(exchange, IDC_CONSUMER_TECH, m_tech, false);
}

BOOL CConsumerPntDlg::OnInitDialog() {
    // The loads are shown by the first display of the consumer.
    for (kest::controls::CNumberEdit* box : {&m_heat, &m_vent, &m_hot, &m_tech})
        box->SetPrecision(kLoadDecimals);
    return CConnectionDlg::OnInitDialog();
}

// An id without a consumer is no error here: the name is emptied and the boxes show the loads of a
// default-constructed SystemProp.
void CConsumerPntDlg::ShowChosen(int id) {
    BaseModel::SystemProp loads;
    const BaseModel::CConsumer* consumer = m_model.GetConsumerById(id);
    if (consumer != nullptr) consumer->GetTotalLoads(loads);
    SetName(consumer != nullptr ? CString(consumer->GetGenPlanPos().c_str()) : CString());
    m_heat.SetValue(loads.m_HeatLoad);
    m_vent.SetValue(loads.m_VentLoad);
    m_hot.SetValue(loads.m_HotWaterLoad);
    m_tech.SetValue(loads.m_TechLoad);
}

// For an id the model lacks, the record keeps the ordinate text it had.
void CConsumerPntDlg::TakeChosen(int id) {
    if (const BaseModel::CConsumer* consumer = m_model.GetConsumerById(id))
        m_info.SetOrdinateText(consumer->GetDescription().c_str());
}

// The name is the dialog's own text, not a second model lookup, so this step cannot refuse the OK.
bool CConsumerPntDlg::TakeNamed() {
    m_info.SetName(Name());
    return true;
}

}  // namespace wl::plan
