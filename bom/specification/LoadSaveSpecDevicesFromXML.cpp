#include "bom/specification/LoadSaveSpecDevicesFromXML.h"

#include "bom/construction/FormatApply.h"
#include "bom/construction/device/Armature.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "common/text/NumberText.h"
#include "platform/xml/CMarkup.h"

namespace spec {

const CString CLoadSaveSpecDevicesFromXML::s_Devices = L"devices";
const CString CLoadSaveSpecDevicesFromXML::s_Device = L"deivce";
const CString CLoadSaveSpecDevicesFromXML::s_Name = L"name";
const CString CLoadSaveSpecDevicesFromXML::s_NameByUser = L"name-by-user";
const CString CLoadSaveSpecDevicesFromXML::s_Count = L"count";
const CString CLoadSaveSpecDevicesFromXML::s_DifInfo = L"dinfo";
const CString CLoadSaveSpecDevicesFromXML::s_Val = L"val";
const CString CLoadSaveSpecDevicesFromXML::s_Param = L"param";
const CString CLoadSaveSpecDevicesFromXML::s_Key = L"key";
const CString CLoadSaveSpecDevicesFromXML::s_Gost = L"gost";
const CString CLoadSaveSpecDevicesFromXML::s_Work = L"work";
const CString CLoadSaveSpecDevicesFromXML::s_Records = L"records";
const CString CLoadSaveSpecDevicesFromXML::s_Record = L"record";
const CString CLoadSaveSpecDevicesFromXML::s_Pos = L"pos";
const CString CLoadSaveSpecDevicesFromXML::s_Type = L"type";
const CString CLoadSaveSpecDevicesFromXML::s_Code = L"code";
const CString CLoadSaveSpecDevicesFromXML::s_Plant = L"plant";
const CString CLoadSaveSpecDevicesFromXML::s_Add = L"add";
const CString CLoadSaveSpecDevicesFromXML::s_XData = L"xdata";
const CString CLoadSaveSpecDevicesFromXML::s_StockCount = L"stock-count";
const CString CLoadSaveSpecDevicesFromXML::s_Comment = L"comment";
const CString CLoadSaveSpecDevicesFromXML::s_Supplier = L"supplier";

namespace {

using Keys = CLoadSaveSpecDevicesFromXML;

constexpr wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
constexpr double kTolerance = 1e-6;

// The row texts kept under their elements, in the file's order.
struct TextField {
    const CString& tag;
    const CString& (CRecord::*get)() const;
    void (CRecord::*set)(const CString&);
};
const TextField kTextFields[] = {
    {Keys::s_NameByUser, &CRecord::GetNameByUser, &CRecord::SetNameByUser},
    {Keys::s_Pos, &CRecord::GetPos, &CRecord::SetPos},
    {Keys::s_Type, &CRecord::GetTypeStr, &CRecord::SetTypeStr},
    {Keys::s_Code, &CRecord::GetCode, &CRecord::SetCode},
    {Keys::s_Plant, &CRecord::GetPlant, &CRecord::SetPlant},
    {Keys::s_XData, &CRecord::GetXData, &CRecord::SetXData},
    {Keys::s_StockCount, &CRecord::GetStockCount, &CRecord::SetStockCount},
    {Keys::s_Comment, &CRecord::GetComment, &CRecord::SetComment}};

void AddValue(CMarkup& document, const CString& tag, const CString& value) {
    document.AddElem(tag);
    document.AddAttrib(Keys::s_Val, value);
}

void AddValue(CMarkup& document, const CString& tag, int value) {
    document.AddElem(tag);
    document.AddAttrib(Keys::s_Val, value);
}

// The value of the next element of the tag at this level; none leaves the position.
bool FindValue(CMarkup& document, const CString& tag, CString& value) {
    if (!document.FindElem(tag)) return false;
    value = document.GetAttrib(Keys::s_Val);
    return true;
}

// A code of neither supplier is the customer's, as a row without one is.
CRecord::Supplier SupplierOf(int code) {
    return code == CRecord::SupplierContractor ? CRecord::SupplierContractor
                                               : CRecord::SupplierCustomer;
}

}  // namespace

bool CLoadSaveSpecDevicesFromXML::Save(const CString& path, const CSpecDevicesHolder& holder) {
    CMarkup document;
    document.SetDoc(kDeclaration);
    document.AddElem(s_Records);
    document.IntoElem();
    for (const auto& [key, records] : holder.GetDevices())
        for (const CRecord& record : records) SaveRecord(document, key, record);
    document.OutOfElem();
    return document.Save(path);
}

void CLoadSaveSpecDevicesFromXML::SaveRecord(CMarkup& document, const CString& key,
                                             const CRecord& record) {
    document.AddElem(s_Record);
    document.AddAttrib(s_Name, record.GetName());
    document.IntoElem();
    AddValue(document, s_Key, key);
    for (const TextField& field : kTextFields) AddValue(document, field.tag, (record.*field.get)());
    AddValue(document, s_Work, record.GetWork() ? 1 : 0);
    AddValue(document, s_Supplier, static_cast<int>(record.GetSupplier()));
    if (!record.GetDevices().empty()) SaveDevice(document, record);
    document.OutOfElem();
}

void CLoadSaveSpecDevicesFromXML::SaveDevice(CMarkup& document, const CRecord& record) {
    const CArmature& model = record.GetDevices().front().GetDraftDevice();
    document.AddElem(s_Device);
    document.AddAttrib(s_Name, model.GetName());
    document.IntoElem();
    const double byHand = record.CalcNullDevices();
    AddValue(
        document, s_Count,
        cmnCommonFuncs::double2string(byHand > kTolerance ? byHand : 0.0, 2, 0.0, true, false));
    document.AddElem(s_DifInfo);
    document.IntoElem();
    for (const auto& [name, value] : model.GetParamMap()) {
        document.AddElem(s_Param);
        document.AddAttrib(s_Name, name);
        document.AddAttrib(s_Val, value);
    }
    document.OutOfElem();
    AddValue(document, s_Gost, model.GetGOST());
    CString key;
    model.GetKey(key);
    AddValue(document, s_Key, key);
    document.OutOfElem();
}

bool CLoadSaveSpecDevicesFromXML::Load(const CString& path, CSpecDevicesHolder& holder) {
    CMarkup document;
    document.Load(path);
    if (!document.FindElem(s_Records)) return false;
    document.IntoElem();
    while (document.FindElem(s_Record)) {
        CRecord record;
        record.SetName(document.GetAttrib(s_Name));
        document.IntoElem();
        CString value;
        if (FindValue(document, s_Key, value)) {
            for (const TextField& field : kTextFields)
                if (FindValue(document, field.tag, value)) (record.*field.set)(value);
            if (FindValue(document, s_Work, value)) record.SetWork(LeadingInteger(value) != 0);
            if (FindValue(document, s_Supplier, value))
                record.SetSupplier(SupplierOf(LeadingInteger(value)));
            if (document.FindElem(s_Device)) {
                const CString name = document.GetAttrib(s_Name);
                document.IntoElem();
                ReadDevice(document, name, record, holder);
                document.OutOfElem();
            }
        }
        document.OutOfElem();
    }
    return true;
}

bool CLoadSaveSpecDevicesFromXML::ReadDevice(CMarkup& document, const CString& name,
                                             CRecord& record, CSpecDevicesHolder& holder) {
    CString quantity;
    if (!FindValue(document, s_Count, quantity) || !document.FindElem(s_DifInfo)) return false;
    ParamMap params;
    document.IntoElem();
    while (document.FindElem(s_Param))
        params[document.GetAttrib(s_Name)] = document.GetAttrib(s_Val);
    document.OutOfElem();
    cdView view;
    CString key;
    if (!FindValue(document, s_Gost, view.gost) || !FindValue(document, s_Key, key)) return false;
    view.product = name;
    CArmature drawn;
    drawn.SetView(view);
    drawn.SetParamMap(params);
    drawn.SetKey(key);
    CSpecDevice device;
    device.SetDraftDevice(drawn);
    if (!holder.CreateGroup(device, record)) return false;
    if (cmnCommonFuncs::string2double(quantity) > kTolerance) {
        record.AppendSpecDevice(device);
        record.SetCount(quantity);
    }
    CString netKey;
    holder.GetSpecNetKey(device, netKey);
    return holder.AddGroup(netKey, record);
}

}  // namespace spec
