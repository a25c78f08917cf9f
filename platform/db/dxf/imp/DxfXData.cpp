#include "platform/db/dxf/imp/DxfXData.h"

namespace platform::db {

void WriteXData(DxfPairFiler& filer, const std::vector<XDataApp>& apps) {
    for (const XDataApp& app : apps) {
        filer.writeString(AcDb::kDxfRegAppName, app.name.c_str());
        const ResBufChain chain = ToResBufChain(app.items);
        for (const resbuf* node = chain.get(); node != nullptr; node = node->rbnext)
            filer.writeItem(*node);
    }
}

void ReadXData(DxfPairFiler& filer, std::vector<XDataApp>& apps) {
    resbuf item;
    while (!filer.atEndOfObject()) {
        if (filer.readItem(&item) != Acad::eOk) return;
        if (item.restype == AcDb::kDxfRegAppName) {
            apps.push_back({item.resval.rstring, {}});
            continue;
        }
        GroupValue group;
        if (apps.empty() || !IsXDataCode(item.restype) || !FromResBuf(item, group)) continue;
        apps.back().items.push_back(std::move(group));
    }
}

}  // namespace platform::db
