// The marks a drawn cross-section keeps on its entities, so that it can be read back from the
// drawing alone: each device on its own entity, each net on its pipe's, which also names the
// entities of the net's other devices.

#include "bom/construction/DeviceDataKey.h"
#include "bom/devices/commands/DeviceQueries.h"
#include "model/base/FileText.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/trace-cuts/TraceCutNet.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

constexpr const wchar_t* kPositionKey = L"pos";
constexpr const wchar_t* kDeviceKey = L"device";

CString AxisKey(const wchar_t* axis) { return CString(kPositionKey) + axis; }

CString DeviceKey(int counter) {
    CString key;
    key.Format(L"%s%d", kDeviceKey, counter);
    return key;
}

// Positions are rounded to four decimals: 12.34567 is kept as 12.3457 and reads back as that.
CString FourDecimals(double value) { return Formatted(L"%.4f", value); }

CString LongText(LONG value) { return Formatted(L"%ld", static_cast<long>(value)); }

// The marks one after the other; the first that cannot be written ends the row.
class MarkWriter {
public:
    // Only borrows the object, which must stay open for writing until the last Put.
    explicit MarkWriter(AcDbObject* object) : m_object(object) {}
    template <class Value>
    MarkWriter& Put(const CString& key, const Value& value) {
        // Once a mark fails, later calls write nothing, but the marks written before it stay on
        // the object.
        m_ok = m_ok && utlXData::markEntity(m_object, key, value);
        return *this;
    }
    bool Ok() const { return m_ok; }

private:
    AcDbObject* m_object;
    bool m_ok = true;
};

// The marks one after the other; the first that is missing ends the row.
class MarkReader {
public:
    explicit MarkReader(const AcDbObject* object) : m_object(object) {}
    MarkReader& Get(const CString& key, CString& value) {
        m_ok = m_ok && utlXData::checkEntity(m_object, key, value);
        return *this;
    }
    // For the marks written as int: net-num, force and from-sorce. Ids and reals are stored as
    // text and go through Integer and Real.
    MarkReader& Get(const CString& key, int& value) {
        m_ok = m_ok && utlXData::checkEntity(m_object, key, value);
        return *this;
    }
    MarkReader& Real(const CString& key, double& value) {
        CString text;
        // Get answers with the reader, so m_ok covers the whole row so far; after a miss the value
        // keeps what it had.
        if (Get(key, text).m_ok) value = ReadReal(text);
        return *this;
    }
    MarkReader& Integer(const CString& key, LONG& value) {
        CString text;
        if (Get(key, text).m_ok) value = BaseModel::file::ReadInt(text);
        return *this;
    }
    bool Ok() const { return m_ok; }

private:
    const AcDbObject* m_object;
    bool m_ok = true;
};

}  // namespace

// The parameters are not among these marks; ReadMarks gets them from the entity through GetDevPrp.
bool TraceCutDevice::WriteMarks() {
    AcDbObjectPointer<AcDbEntity> entity(GetObjectId(), AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk) return false;
    return MarkWriter(entity.object())
        .Put(L"purpose", purpose)
        .Put(L"name", name)
        .Put(L"gost", gost)
        .Put(AxisKey(L"x"), FourDecimals(x))
        .Put(AxisKey(L"y"), FourDecimals(y))
        .Put(AxisKey(L"z"), FourDecimals(z))
        .Put(L"view2d", view2d)
        .Put(L"view3d", view3d)
        .Put(L"read-only", CString(readOnly != 0 ? L"1" : L"0"))
        .Ok();
}

// Reads straight into the fields: when a mark is missing, those before it in the chain have
// already been replaced and those after it keep their old values.
bool TraceCutDevice::ReadMarks() {
    AcDbObjectPointer<AcDbEntity> entity(GetObjectId(), AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return false;
    CString readOnlyText;
    const bool read = MarkReader(entity.object())
                          .Get(L"purpose", purpose)
                          .Get(L"name", name)
                          .Get(L"gost", gost)
                          .Real(AxisKey(L"x"), x)
                          .Real(AxisKey(L"y"), y)
                          .Real(AxisKey(L"z"), z)
                          .Get(L"view2d", view2d)
                          .Get(L"view3d", view3d)
                          .Get(L"read-only", readOnlyText)
                          .Ok();
    if (!read) return false;
    readOnly = readOnlyText == L"1" ? 1 : 0;
    if (!GetDevPrp(entity.object(), parameters)) return false;
    // The entry under GetFieldName() is not kept as a parameter; erasing an absent key does
    // nothing.
    parameters.erase(GetFieldName());
    return true;
}

// Marks the entity of the net's own object id, so that id has to be set first. LoadFromDrawing
// later takes the device on that entity as the pipe.
bool TraceCutNetProp::WriteMarks() {
    const TraceCutDevice* pipe = FindDevice(kPipePurpose, kPipePurpose);
    // A net is read back through its base-model net, so one without it is not marked.
    if (pipe == nullptr || m_net == nullptr) return false;
    AcDbObjectPointer<AcDbEntity> entity(GetObjectId(), AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk) return false;
    const BaseModel::NetFlags& flags = m_net->GetFlags();
    const bool written = MarkWriter(entity.object())
                             .Put(L"net-num", m_number)
                             .Put(L"left", ShortNumber(m_left))
                             .Put(L"right", ShortNumber(m_right))
                             .Put(L"height", ShortNumber(m_height))
                             .Put(L"width", ShortNumber(m_width))
                             .Put(L"id", LongText(m_net->GetId()))
                             .Put(L"marking", GetMarking())
                             .Put(L"description", GetDescription())
                             .Put(L"agent", LongText(m_net->GetAgentId()))
                             .Put(L"temperature", ShortNumber(m_net->GetProjectionTemperature()))
                             .Put(L"pressure", ShortNumber(m_net->GetProjectionPressure()))
                             .Put(L"force", flags.m_Force ? 1 : 0)
                             .Put(L"from-sorce", flags.m_FromSource ? 1 : 0)
                             .Put(L"pair", CString(flags.m_PairName))
                             .Ok();
    if (!written) return false;
    int counter = 0;
    for (const TraceCutDevice& device : m_devices) {
        // The pipe is on the marked entity itself, and a device without an entity has no handle to
        // store.
        if (&device == pipe || device.GetObjectId().isNull()) continue;
        // Handles are stored because an object id holds only for the session, while a handle is
        // saved with the drawing. The counter moves only after a mark is written, so the keys have
        // no gap at which the reader would stop: with the second of three other devices undrawn,
        // the marks are device0 and device1.
        if (utlXData::markEntity(entity.object(), DeviceKey(counter),
                                 device.GetObjectId().handle()))
            ++counter;
    }
    return true;
}

// Rebuilds the net from the entity of its object id, which the caller sets beforehand: first the
// net's own marks, then the pipe's on the same entity, then the devices named by handle.
bool TraceCutNetProp::LoadFromDrawing() {
    CString marking, description, pair;
    LONG id = 0;
    LONG agent = 0;
    double temperature = 0.0;
    double pressure = 0.0;
    int force = 0;
    int fromSource = 0;
    {
        AcDbObjectPointer<AcDbEntity> entity(GetObjectId(), AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return false;
        MarkReader reader(entity.object());
        if (!reader.Get(L"net-num", m_number)
                 .Real(L"left", m_left)
                 .Real(L"right", m_right)
                 .Real(L"height", m_height)
                 .Real(L"width", m_width)
                 .Ok())
            return false;
        // Dropped before the rest is read, so a mark missing from here on leaves no base-model
        // net, while one missing above leaves the old net in place.
        m_net.reset();
        if (!reader.Integer(L"id", id)
                 .Get(L"marking", marking)
                 .Get(L"description", description)
                 .Integer(L"agent", agent)
                 .Real(L"temperature", temperature)
                 .Real(L"pressure", pressure)
                 .Get(L"force", force)
                 .Get(L"from-sorce", fromSource)
                 .Get(L"pair", pair)
                 .Ok())
            return false;
    }
    // Only 1 sets a flag, and an empty pair text means no pair.
    const BaseModel::NetFlags flags{force == 1, fromSource == 1, !pair.IsEmpty(), pair.str()};
    m_net = std::make_unique<BaseModel::CNet>(marking.str(), description.str(), agent, temperature,
                                              pressure, flags, id);
    m_devices.clear();
    // The pipe comes first in the rebuilt list. This reference is good only until the next device
    // is appended, which may move the ones before it.
    TraceCutDevice& pipe = m_devices.emplace_back();
    pipe.SetObjectId(GetObjectId());
    pipe.ReadMarks();
    // Handles are looked up in the working database, so the drawing being read has to be the
    // current one.
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return false;
    AcDbHandle handle;
    for (int counter = 0; utlXData::checkEntity(GetObjectId(), DeviceKey(counter), handle);
         ++counter) {
        AcDbObjectId deviceId;
        // A handle that leads to no object is skipped and the count goes on, so the devices after
        // it are still loaded. The false argument keeps the lookup from creating an entry for the
        // handle.
        if (handle.isNull() || database->getAcDbObjectId(deviceId, false, handle) != Acad::eOk)
            continue;
        TraceCutDevice& device = m_devices.emplace_back();
        device.SetObjectId(deviceId);
        device.ReadMarks();
    }
    return true;
}

}  // namespace wl
