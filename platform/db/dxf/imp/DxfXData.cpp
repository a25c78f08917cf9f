/*
 * Moves extended data between a pair filer and per-application lists, each opened by its
 * application name. Reading ends at the object's end or at the first item the filer fails to read.
 */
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

size_t ReadXData(DxfPairFiler& filer, std::vector<XDataApp>& apps) {
    std::vector<GroupValue> unnamed;
    resbuf item;
    while (!filer.atEndOfObject()) {
        if (filer.readItem(&item) != Acad::eOk) break;
        if (item.restype == AcDb::kDxfRegAppName) {
            apps.push_back({item.resval.rstring, std::move(unnamed)});
            // Emptied so that the same vector can be counted at the end.
            unnamed.clear();
            continue;
        }
        GroupValue group;
        if (!IsXDataCode(item.restype) || !FromResBuf(item, group)) continue;
        (apps.empty() ? unnamed : apps.back().items).push_back(std::move(group));
    }
    // Nonzero only when no application name was met.
    return unnamed.size();
}

}  // namespace platform::db
