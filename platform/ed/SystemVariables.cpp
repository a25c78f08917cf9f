/*
 * Serves system variables from one table whose rows pair a name with a getter and, where the
 * variable can be set, a setter. acedGetVar and acedSetVar find the row, fetch the working
 * database and refuse the call if the row needs a database and there is none; only then does the
 * row's function run. Getters fill the result buffer through the Put helpers, and numeric setters
 * unpack the value through ShortOf or RealOf before using it. The values themselves live in the
 * session variables, the database, the error number or the state of the running command.
 */
#include "platform/ed/SystemVariables.h"

#include <optional>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/CurrentCommand.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/ErrorNumber.h"
#include "platform/ed/SessionVariables.h"

namespace {

using platform::ed::sessionVariables;

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

int Status(bool ok) { return ok ? RTNORM : RTERROR; }

int PutShort(resbuf* result, short value) {
    result->restype = RTSHORT;
    result->resval.rint = value;
    return RTNORM;
}

int PutReal(resbuf* result, double value) {
    result->restype = RTREAL;
    result->resval.rreal = value;
    return RTNORM;
}

int PutPoint(resbuf* result, const AcGePoint3d& point) {
    result->restype = RT3DPOINT;
    result->resval.rpoint[0] = point.x;
    result->resval.rpoint[1] = point.y;
    result->resval.rpoint[2] = point.z;
    return RTNORM;
}

// The buffer gets its own copy, so the text outlives its source. A string it already held is
// overwritten, not released, so a caller reusing a buffer must free that first.
int PutText(resbuf* result, const ACHAR* text) {
    result->restype = RTSTR;
    result->resval.rstring = nullptr;
    return Status(acutNewString(text, result->resval.rstring) == Acad::eOk);
}

// A 1.0 sent as RTREAL gives no value, so the integer variables refuse it rather than round it.
std::optional<short> ShortOf(const resbuf* value) {
    if (value->restype != RTSHORT) return std::nullopt;
    return value->resval.rint;
}

// Whole numbers are accepted for a real variable: RTSHORT 2 becomes 2.0.
std::optional<double> RealOf(const resbuf* value) {
    if (value->restype == RTREAL) return value->resval.rreal;
    if (value->restype == RTSHORT) return value->resval.rint;
    return std::nullopt;
}

int GetClayer(AcDbDatabase* database, resbuf* result) {
    // The layer stays open until this function returns, so the name is copied into the buffer
    // while the record that supplied it is still open.
    AcDbObjectPointer<AcDbLayerTableRecord> layer(database->clayer(), AcDb::kForRead);
    const ACHAR* name = nullptr;
    if (layer.openStatus() != Acad::eOk || layer->getName(name) != Acad::eOk) return RTERROR;
    return PutText(result, name);
}

int SetClayer(AcDbDatabase* database, const resbuf* value) {
    if (value->restype != RTSTR || value->resval.rstring == nullptr) return RTERROR;
    // The layer is looked up by name, and a null id is refused before the database's setter is
    // reached.
    const AcDbObjectId layer =
        platform::db::FindRecord(database, platform::db::TableKind::kLayer, value->resval.rstring);
    return Status(!layer.isNull() && database->setClayer(layer) == Acad::eOk);
}

int SetTilemode(AcDbDatabase* database, const resbuf* value) {
    const std::optional<short> on = ShortOf(value);
    // The range is tested here because the setter takes a yes or no: the comparison with 1 alone
    // would turn a 2 into "off" instead of refusing it.
    return Status(on && (*on == 0 || *on == 1) && database->setTilemode(*on == 1) == Acad::eOk);
}

// The range is left to the setter, whose error status becomes RTERROR, so each database variable
// keeps its own limits. A value of the wrong type stops the && before the setter is called.
int SetShort(const resbuf* value, Acad::ErrorStatus (AcDbDatabase::*setter)(Adesk::Int16),
             AcDbDatabase* database) {
    const std::optional<short> number = ShortOf(value);
    return Status(number && (database->*setter)(*number) == Acad::eOk);
}

int SetCmdecho(const resbuf* value) {
    const std::optional<short> on = ShortOf(value);
    if (!on || (*on != 0 && *on != 1)) return RTERROR;
    sessionVariables().cmdecho = *on;
    return RTNORM;
}

// The view keeps its centre in the world; the variable gives it in the current UCS.
int GetViewCenter(AcDbDatabase* database, resbuf* result) {
    AcGePoint3d center = sessionVariables().view.center;
    AcGeMatrix3d ucs;
    // The matrix leads from the UCS to the world, so its inverse is applied. With a UCS origin at
    // (10,0,0) and unturned axes, a world centre of (15,5,0) reads as (5,5,0). Without a database,
    // or when no matrix is obtained, the world coordinates are returned as they are.
    if (database != nullptr && acdbUcsMatrix(ucs, database)) center.transformBy(ucs.inverse());
    return PutPoint(result, center);
}

// The target is a point, the direction a vector of the current UCS.
int GetTarget(AcDbDatabase* database, resbuf* result) {
    AcGePoint3d target = sessionVariables().view.target;
    AcGeMatrix3d ucs;
    if (database != nullptr && acdbUcsMatrix(ucs, database)) target.transformBy(ucs.inverse());
    return PutPoint(result, target);
}

// A vector is turned by the UCS axes but not shifted by the UCS origin, whereas GetTarget's point
// takes both. With the origin at (10,0,0) and unturned axes, a direction of (0,0,1) stays (0,0,1).
int GetViewDirection(AcDbDatabase* database, resbuf* result) {
    AcGeVector3d direction = sessionVariables().view.direction;
    AcGeMatrix3d ucs;
    if (database != nullptr && acdbUcsMatrix(ucs, database)) direction.transformBy(ucs.inverse());
    // PutPoint takes a point, so the vector is added to the origin, which gives a point with the
    // same three numbers.
    return PutPoint(result, AcGePoint3d::kOrigin + direction);
}

int SetCvport(const resbuf* value) {
    const std::optional<short> number = ShortOf(value);
    // Only 1 and 2 are taken; a 0 or 3 leaves the old value in place.
    if (!number || *number < 1 || *number > 2) return RTERROR;
    sessionVariables().cvport = *number;
    return RTNORM;
}

int GetScreenSize(AcDbDatabase*, resbuf* result) {
    const platform::ed::View& view = sessionVariables().view;
    // Typed RTPOINT, a flat point, unlike the RT3DPOINT of PutPoint; the third number is zeroed so
    // that it holds nothing left over. Both sizes read 0 until the window's pixels are set.
    result->restype = RTPOINT;
    result->resval.rpoint[0] = view.widthPixels;
    result->resval.rpoint[1] = view.heightPixels;
    result->resval.rpoint[2] = 0.0;
    return RTNORM;
}

// The snap bits fill fifteen bits; 16384 switches them all off.
int SetOsmode(const resbuf* value) {
    const std::optional<short> bits = ShortOf(value);
    // Non-negative shorts run from 0 to 32767, exactly the fifteen bits. Adding 16384 to 4133
    // gives 20517, which keeps the chosen snaps on record while they are off.
    if (!bits || *bits < 0) return RTERROR;
    sessionVariables().osmode = *bits;
    return RTNORM;
}

int SetOrthomode(const resbuf* value) {
    const std::optional<short> on = ShortOf(value);
    if (!on || (*on != 0 && *on != 1)) return RTERROR;
    sessionVariables().orthomode = *on;
    return RTNORM;
}

// SDI cannot be switched on while more than one drawing is open.
int SetSdi(const resbuf* value) {
    const std::optional<short> on = ShortOf(value);
    if (!on || (*on != 0 && *on != 1)) return RTERROR;
    // Only switching on is checked against the open drawings: with two open, 1 is refused, yet 0
    // still goes through.
    if (*on == 1 && acDocManager->documentCount() > 1) return RTERROR;
    sessionVariables().sdi = *on;
    return RTNORM;
}

// 1 while the current document runs a command, else 0.
int GetCmdactive(AcDbDatabase*, resbuf* result) {
    // Starts null so that the release below has a defined pointer even if the call fails. Only the
    // status is used, not the command's name.
    ACHAR* running = nullptr;
    const bool active = acedGetCommandForDocument(curDoc(), running) == Acad::eOk;
    acutDelString(running);
    return PutShort(result, active ? 1 : 0);
}

// One row of the table. When needsDatabase is true, get and set may use the database without
// testing it; when it is false the database may be null, which is why the view getters that
// convert to the UCS test it themselves.
struct Variable {
    const wchar_t* name;
    bool needsDatabase;
    int (*get)(AcDbDatabase*, resbuf*);
    // Null for a read-only variable.
    int (*set)(AcDbDatabase*, const resbuf*);
};

// Names must be in upper case, since Find compares them with an upper-cased request; a row in
// lower case would never match. The lambdas capture nothing, which lets them convert to the plain
// function pointers of Variable. A new row whose functions use the database untested must set its
// flag to true.
const Variable kVariables[] = {
    {L"VIEWCTR", false, GetViewCenter, nullptr},
    {L"VIEWSIZE", false,
     [](AcDbDatabase*, resbuf* r) { return PutReal(r, sessionVariables().view.height); }, nullptr},
    {L"SCREENSIZE", false, GetScreenSize, nullptr},
    {L"LENSLENGTH", false,
     [](AcDbDatabase*, resbuf* r) { return PutReal(r, sessionVariables().view.lensLength); },
     nullptr},
    {L"VIEWTWIST", false,
     [](AcDbDatabase*, resbuf* r) { return PutReal(r, sessionVariables().view.twist); }, nullptr},
    {L"FRONTZ", false,
     [](AcDbDatabase*, resbuf* r) { return PutReal(r, sessionVariables().view.frontClip); },
     nullptr},
    {L"BACKZ", false,
     [](AcDbDatabase*, resbuf* r) { return PutReal(r, sessionVariables().view.backClip); },
     nullptr},
    {L"TARGET", false, GetTarget, nullptr},
    {L"VIEWDIR", false, GetViewDirection, nullptr},
    {L"CVPORT", false,
     [](AcDbDatabase*, resbuf* r) { return PutShort(r, sessionVariables().cvport); },
     [](AcDbDatabase*, const resbuf* v) { return SetCvport(v); }},
    {L"CMDACTIVE", false, GetCmdactive, nullptr},
    {L"CMDECHO", false,
     [](AcDbDatabase*, resbuf* r) { return PutShort(r, sessionVariables().cmdecho); },
     [](AcDbDatabase*, const resbuf* v) { return SetCmdecho(v); }},
    {L"OSMODE", false,
     [](AcDbDatabase*, resbuf* r) { return PutShort(r, sessionVariables().osmode); },
     [](AcDbDatabase*, const resbuf* v) { return SetOsmode(v); }},
    {L"ORTHOMODE", false,
     [](AcDbDatabase*, resbuf* r) { return PutShort(r, sessionVariables().orthomode); },
     [](AcDbDatabase*, const resbuf* v) { return SetOrthomode(v); }},
    {L"SDI", false, [](AcDbDatabase*, resbuf* r) { return PutShort(r, sessionVariables().sdi); },
     [](AcDbDatabase*, const resbuf* v) { return SetSdi(v); }},
    {L"CLAYER", true, GetClayer, SetClayer},
    {L"ERRNO", false,
     [](AcDbDatabase*, resbuf* r) {
         return PutShort(r, static_cast<short>(platform::ed::errorNumber()));
     },
     [](AcDbDatabase*, const resbuf* v) {
         // Takes each short without a range check; a value of another type leaves the number
         // unchanged.
         const std::optional<short> number = ShortOf(v);
         if (number) platform::ed::errorNumber() = *number;
         return Status(number.has_value());
     }},
    {L"TILEMODE", true,
     [](AcDbDatabase* db, resbuf* r) { return PutShort(r, db->tilemode() ? 1 : 0); }, SetTilemode},
    {L"LUPREC", true, [](AcDbDatabase* db, resbuf* r) { return PutShort(r, db->luprec()); },
     [](AcDbDatabase* db, const resbuf* v) { return SetShort(v, &AcDbDatabase::setLuprec, db); }},
    {L"PDMODE", true, [](AcDbDatabase* db, resbuf* r) { return PutShort(r, db->pdmode()); },
     [](AcDbDatabase* db, const resbuf* v) { return SetShort(v, &AcDbDatabase::setPdmode, db); }},
    {L"WIPEOUTFRAME", true,
     [](AcDbDatabase* db, resbuf* r) { return PutShort(r, platform::db::WipeoutFrameMode(*db)); },
     [](AcDbDatabase* db, const resbuf* v) {
         const std::optional<short> mode = ShortOf(v);
         return Status(mode && platform::db::SetWipeoutFrameMode(*db, *mode) == Acad::eOk);
     }},
    {L"PDSIZE", true, [](AcDbDatabase* db, resbuf* r) { return PutReal(r, db->pdsize()); },
     [](AcDbDatabase* db, const resbuf* v) {
         const std::optional<double> size = RealOf(v);
         return Status(size && db->setPdsize(*size) == Acad::eOk);
     }},
};

// Gives null for a null or unknown name, so callers can pass the outcome straight to Resolve,
// which tests for it.
const Variable* Find(const ACHAR* name) {
    if (name == nullptr) return nullptr;
    const std::wstring upper = KestUpper(name);
    for (const Variable& variable : kVariables)
        if (upper == variable.name) return &variable;
    return nullptr;
}

// The database the variable works on, or null when it needs one and there is none.
bool Resolve(const Variable* variable, AcDbDatabase*& database) {
    // Filled in even when the answer is false, so callers must go by the returned value, not by
    // the pointer.
    database = WorkingDatabase();
    return variable != nullptr && (!variable->needsDatabase || database != nullptr);
}

}  // namespace

int acedGetVar(const ACHAR* name, resbuf* result) {
    const Variable* variable = Find(name);
    AcDbDatabase* database = nullptr;
    // The buffer is tested here because the getters write to it without testing it.
    if (result == nullptr || !Resolve(variable, database)) return RTERROR;
    return variable->get(database, result);
}

int acedSetVar(const ACHAR* name, const resbuf* value) {
    const Variable* variable = Find(name);
    AcDbDatabase* database = nullptr;
    // Resolve has to come before the test of set, because it is what turns away a null row.
    if (value == nullptr || !Resolve(variable, database) || variable->set == nullptr)
        return RTERROR;
    return variable->set(database, value);
}
