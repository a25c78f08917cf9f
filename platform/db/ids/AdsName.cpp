#include "platform/db/ids/AdsName.h"

#include "platform/db/filing/imp/GroupValue.h"

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id) {
    if (id.isNull()) return Acad::eNullObjectId;
    platform::db::IdToName(id, reinterpret_cast<Adesk::Int64(&)[2]>(*name));
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    id = platform::db::NameToId(reinterpret_cast<const Adesk::Int64(&)[2]>(*name));
    return id.isNull() ? Acad::eInvalidAdsName : Acad::eOk;
}
