#pragma once
// The device list file of a drawing: its specification rows by net, each with the first of
// its devices as the model of the quantity added by hand. Placed devices are not kept here;
// the drawing gives them back.

#include "platform/base/strings/CString.h"

class CMarkup;

namespace spec {

class CRecord;
class CSpecDevicesHolder;

class CLoadSaveSpecDevicesFromXML {
public:
    // Element and attribute names of the file.
    static const CString s_Devices;
    static const CString s_Device;
    static const CString s_Name;
    static const CString s_NameByUser;
    static const CString s_Count;
    static const CString s_DifInfo;
    static const CString s_Val;
    static const CString s_Param;
    static const CString s_Key;
    static const CString s_Gost;
    static const CString s_Work;
    static const CString s_Records;
    static const CString s_Record;
    static const CString s_Pos;
    static const CString s_Type;
    static const CString s_Code;
    static const CString s_Plant;
    static const CString s_Add;
    static const CString s_XData;
    static const CString s_StockCount;
    static const CString s_Comment;
    static const CString s_Supplier;

    // False when the file is missing or has no "records" root; a row lacking what it needs
    // is left out.
    bool Load(const CString& path, CSpecDevicesHolder& holder);
    bool Save(const CString& path, const CSpecDevicesHolder& holder);

private:
    bool ReadDevice(CMarkup& document, const CString& name, CRecord& record,
                    CSpecDevicesHolder& holder);
    void SaveRecord(CMarkup& document, const CString& key, const CRecord& record);
    void SaveDevice(CMarkup& document, const CRecord& record);
};

}  // namespace spec
