#pragma once
// One typed group (a code and its value) as the database keeps it in extended data and
// xrecords, with the conversions to and from result buffers and the binary filer.

#include <string>
#include <variant>
#include <vector>

#include "platform/db/data/GroupCodes.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/filing/Filer.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point3d.h"

namespace platform::db {

using Bytes = std::vector<unsigned char>;
using Value = std::variant<std::monostate, std::wstring, double, AcGePoint3d, Adesk::Int16,
                           Adesk::Int32, Adesk::Int64, AcDbObjectId, Bytes>;

struct GroupValue {
    int code = 0;
    Value value;

    bool operator==(const GroupValue& other) const;
};

// The entity name an id travels as in a result buffer, and back.
void IdToName(const AcDbObjectId& id, Adesk::Int64 (&name)[2]);
AcDbObjectId NameToId(const Adesk::Int64 (&name)[2]);

// True for a group extended data may hold after its application's name: a code of extended
// data other than the name's, with a value of the code's kind.
bool IsXDataItem(const GroupValue& group);

// False for a node whose type has no known kind.
bool FromResBuf(const resbuf& node, GroupValue& group);
ResBufChain ToResBuf(const GroupValue& group);
// A chain of the groups, or null when there are none.
ResBufChain ToResBufChain(const std::vector<GroupValue>& groups);

Acad::ErrorStatus WriteGroups(AcDbDwgFiler* filer, const std::vector<GroupValue>& groups);
Acad::ErrorStatus ReadGroups(AcDbDwgFiler* filer, std::vector<GroupValue>& groups);
// The groups as they stand, one DXF group each.
Acad::ErrorStatus WriteDxfGroups(AcDbDxfFiler* filer, const std::vector<GroupValue>& groups);

}  // namespace platform::db
