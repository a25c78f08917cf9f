/*
 * Fills one database in dependency order and returns the ids of the objects that tests look up
 * later. BuildSample first registers applications and loads line types, then adds the style,
 * layers, views and coordinate system, then the entities, and last the extended data, dictionaries
 * and settings that refer to those entities. Later steps use names and ids made by earlier ones,
 * so the steps can't be reordered freely. Most table work sits in its own braces, so that the
 * smart pointers close what they opened before the next step opens it again.
 */
#pragma once
// A drawing with every kind the layer holds: entities of each kind in model space, paper
// space and a block, layers, line types, styles, views, extended data of every group,
// dictionaries, xrecords, an extension dictionary, a persistent reactor, summary
// information and header settings.

#include <numbers>
#include <string>

#include "platform/db/database/LinetypeFile.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"

namespace dbtest {

// Holds ids rather than pointers, since each object is closed once built and must be opened again
// through its id. The id in erased names a line that was added and then erased.
struct Sample {
    AcDbObjectId line;
    AcDbObjectId circle;
    AcDbObjectId arc;
    AcDbObjectId point;
    AcDbObjectId text;
    AcDbObjectId polyline;
    AcDbObjectId paperLine;
    AcDbObjectId blockLine;
    AcDbObjectId erased;
    AcDbObjectId layer;
    AcDbObjectId settings;
    AcDbObjectId xrecord;
};

// ASSERT_EQ needs a function that returns void. A failure leaves this function only; BuildSample
// goes on.
inline void Register(AcDbDatabase& db, const ACHAR* name) {
    AcDbObjectPointer<AcDbRegAppTable> apps(db.regAppTableId(), AcDb::kForWrite);
    auto* app = new AcDbRegAppTableRecord;
    app->setName(name);
    ASSERT_EQ(apps->add(app), Acad::eOk);
    app->close();
}

// Appending hands the entity to the database, so it is closed here and must not be deleted or used
// through the old pointer. EXPECT_EQ is used because an ASSERT can't stand in a function that
// returns a value.
inline AcDbObjectId AddTo(AcDbObjectId blockId, AcDbEntity* entity) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
}

inline AcDbObjectId NewBlock(AcDbDatabase& db, const ACHAR* name) {
    AcDbObjectPointer<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    // An origin other than zero, so that a lost base point shows in a comparison.
    block->setOrigin(AcGePoint3d(1, 2, 0));
    block->setComments(L"Колодец");
    AcDbObjectId id;
    EXPECT_EQ(blocks->add(id, block), Acad::eOk);
    block->close();
    return id;
}

// Extended data with a group of every kind, nested braces included.
inline resbuf* EveryXData() {
    // The caller owns the returned chain and frees it with acutRelRb. These locals end with the
    // function, so the call below has to copy them into the chain. The argument list is untyped:
    // each value must have the C++ type its group code calls for, and a 0 code ends the list.
    // 70000 is above the 16-bit limit of 32767 and needs the 32-bit group, while 20001 fits the
    // short one. The control strings must pair up, here two levels deep.
    const ads_point point{1.5, -2.25, 3.0};
    const ads_point direction{0.0, 1.0, 0.0};
    char bytes[] = {0, 1, 2, 127, -1};
    ads_binary chunk{5, bytes};
    return acutBuildList(
        AcDb::kDxfRegAppName, L"KEST_SAMPLE", AcDb::kDxfXdInteger16, 20001, AcDb::kDxfXdAsciiString,
        L"труба ^ с кареткой", AcDb::kDxfXdControlString, L"{", AcDb::kDxfXdInteger32, 70000,
        AcDb::kDxfXdControlString, L"{", AcDb::kDxfXdReal, 0.1, AcDb::kDxfXdControlString, L"}",
        AcDb::kDxfXdControlString, L"}", AcDb::kDxfXdDist, 2.5, AcDb::kDxfXdScale, 0.75,
        AcDb::kDxfXdHandle, L"1F", AcDb::kDxfXdXCoord, point, AcDb::kDxfXdWorldXCoord, point,
        AcDb::kDxfXdWorldXDisp, point, AcDb::kDxfXdWorldXDir, direction, AcDb::kDxfXdLayerName,
        L"0", AcDb::kDxfXdBinaryChunk, &chunk, 0);
}

inline Sample BuildSample(AcDbDatabase& db) {
    Sample s;
    // Both applications must be registered before setXData below, which accepts data only under
    // registered names.
    Register(db, L"KEST_SAMPLE");
    Register(db, L"KEST_STR_BUFFER7");
    // The asterisk loads all line types of the file. This comes before the layers and the line,
    // which look line types up by name.
    EXPECT_EQ(acdbLoadLineTypeFile(
                  L"*", (platform::Utf8ToWide(KEST_TEST_DATA) + L"/kest.lin").c_str(), &db),
              Acad::eOk);

    {
        AcDbObjectPointer<AcDbTextStyleTable> styles(db.textStyleTableId(), AcDb::kForWrite);
        auto* style = new AcDbTextStyleTableRecord;
        style->setName(L"Подписи");
        style->setFont(L"Arial", true, false, 204, 34);
        // A zero size leaves the height open, so each text brings its own, as the 2.5 of the text
        // below.
        style->setTextSize(0.0);
        style->setXScale(0.8);
        style->setObliquingAngle(0.25);
        EXPECT_EQ(styles->add(style), Acad::eOk);
        style->close();
    }
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(L"Сети_тепло");
        AcCmColor color;
        color.setRGB(200, 30, 10);
        layer->setColor(color);
        // Takes an id, so the line type must already be in the table.
        layer->setLinetypeObjectId(
            platform::db::FindRecord(&db, platform::db::TableKind::kLinetype, L"GAS_LINE"));
        layer->setLineWeight(AcDb::kLnWt035);
        layer->setIsPlottable(false);
        layer->setIsOff(true);
        layer->setIsHidden(true);
        // The cast picks the constructor that takes an alpha byte, 0 to 255; the circle below
        // passes a fraction instead.
        layer->setTransparency(AcCmTransparency(static_cast<Adesk::UInt8>(128)));
        EXPECT_EQ(layers->add(s.layer, layer), Acad::eOk);
        layer->close();
        auto* frozen = new AcDbLayerTableRecord;
        frozen->setName(L"Frozen");
        frozen->setIsFrozen(true);
        frozen->setIsLocked(true);
        frozen->setLinetypeObjectId(db.celtype());
        EXPECT_EQ(layers->add(frozen), Acad::eOk);
        frozen->close();
    }
    {
        AcDbObjectPointer<AcDbViewTable> views(db.viewTableId(), AcDb::kForWrite);
        auto* view = new AcDbViewTableRecord;
        view->setName(L"План");
        view->setCenterPoint(AcGePoint2d(100, 50));
        view->setHeight(80);
        view->setWidth(120);
        view->setViewTwist(0.3);
        view->setIsPaperspaceView(true);
        EXPECT_EQ(views->add(view), Acad::eOk);
        view->close();
        AcDbObjectPointer<AcDbUCSTable> systems(db.UCSTableId(), AcDb::kForWrite);
        auto* ucs = new AcDbUCSTableRecord;
        ucs->setName(L"Наклон");
        ucs->setOrigin(AcGePoint3d(5, 5, 0));
        // The axes must be unit length and perpendicular: (1,1,0) and (-1,1,0) have a dot product
        // of -1 + 1 = 0, and normal() scales each to length 1. The system is turned 45 degrees
        // about Z.
        ucs->setXAxis(AcGeVector3d(1, 1, 0).normal());
        ucs->setYAxis(AcGeVector3d(-1, 1, 0).normal());
        EXPECT_EQ(systems->add(ucs), Acad::eOk);
        ucs->close();
    }

    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 5));
    // Comes first because it overwrites layer, colour, line type and the like with the drawing's
    // current settings; the setters below would be lost if they ran before it.
    line->setDatabaseDefaults(&db);
    // The last argument allows a hidden layer. It is needed since this layer was hidden above.
    line->setLayer(s.layer, true, true);
    line->setColorIndex(3);
    line->setLinetype(L"DASHED");
    line->setLinetypeScale(2.5);
    line->setLineWeight(AcDb::kLnWt050);
    line->setThickness(1.5);
    s.line = AddTo(db.modelSpaceId(), line);
    {
        // A pattern element with a text and no style, as a dashed line type made on the spot has.
        AcDbObjectPointer<AcDbLinetypeTable> linetypes(db.linetypeTableId(), AcDb::kForWrite);
        auto* dashed = new AcDbLinetypeTableRecord;
        dashed->setName(L"ПУНКТИР");
        dashed->setComments(L"ПУНКТИР");
        // The length of one repeat, the sum of the sizes below: a dash of 0.5 and a gap of 0.25,
        // the gap given as a negative number.
        dashed->setPatternLength(0.75);
        // Sets how many elements exist, so it must precede the calls that address elements 0 and
        // 1.
        dashed->setNumDashes(2);
        dashed->setDashLengthAt(0, 0.5);
        dashed->setDashLengthAt(1, -0.25);
        for (int i = 0; i < 2; ++i) {
            dashed->setShapeScaleAt(i, 1.0);
            dashed->setTextAt(i, L"ПУНКТИР");
        }
        EXPECT_EQ(linetypes->add(dashed), Acad::eOk);
        dashed->close();
    }

    // The tilted normal gives the circle an object coordinate system unlike the world's, so its
    // centre is converted on the way to DXF and back. The typed components are only nearly unit
    // length, hence normal().
    auto* circle =
        new AcDbCircle(AcGePoint3d(10, 20, 30), AcGeVector3d(0.3, -0.4, 0.866).normal(), 7.5);
    AcCmColor blue;
    blue.setRGB(0, 64, 255);
    circle->setColor(blue);
    circle->setTransparency(AcCmTransparency(0.5));
    s.circle = AddTo(db.modelSpaceId(), circle);

    // Angles are in radians here and in degrees in DXF: 0.5 is written as about 28.65.
    s.arc = AddTo(db.modelSpaceId(), new AcDbArc(AcGePoint3d(-5, 5, 0), 3.0, 0.5, 4.0));

    auto* point = new AcDbPoint(AcGePoint3d(1, 2, 3));
    point->setEcsRotation(0.7);
    point->setVisibility(AcDb::kInvisible);
    s.point = AddTo(db.modelSpaceId(), point);

    // The style is found by name and was added above. The caret is itself the escape sign of DXF
    // strings and the tab a control character, so both test the escaping.
    auto* text =
        new AcDbText(AcGePoint3d(3, 4, 0), L"Ду 100 ^ «тепло»\tтаб",
                     platform::db::FindRecord(&db, platform::db::TableKind::kTextStyle, L"Подписи"),
                     2.5, std::numbers::pi / 6);
    // With left and baseline modes the position places the text; with these modes the alignment
    // point does. So the modes are set before that point.
    text->setHorizontalMode(AcDb::kTextCenter);
    text->setVerticalMode(AcDb::kTextVertMid);
    text->setAlignmentPoint(AcGePoint3d(10, 4, 0));
    text->setWidthFactor(0.9);
    text->setOblique(0.1);
    text->mirrorInX(true);
    s.text = AddTo(db.modelSpaceId(), text);

    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.5, 1.0);
    // The third argument is the bulge, the tangent of a quarter of the arc's angle. 0.41421356 is
    // tan(22.5°), a quarter circle from this vertex to the next; the negative bulge at vertex 2
    // bends clockwise.
    polyline->addVertexAt(1, AcGePoint2d(10, 0), 0.41421356, 1.0, 1.0);
    polyline->addVertexAt(2, AcGePoint2d(10, 10), -0.2);
    polyline->addVertexAt(3, AcGePoint2d(0, 10));
    polyline->setClosed(true);
    polyline->setPlinegen(true);
    polyline->setElevation(2.0);
    polyline->setThickness(0.25);
    s.polyline = AddTo(db.modelSpaceId(), polyline);

    s.paperLine =
        AddTo(db.paperSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(420, 297, 0)));
    s.blockLine =
        AddTo(NewBlock(db, L"КОЛОДЕЦ"), new AcDbLine(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0)));
    s.erased = AddTo(db.modelSpaceId(), new AcDbLine(AcGePoint3d(5, 5, 5), AcGePoint3d(6, 6, 6)));
    {
        // AddTo has closed the line, so it is opened again through its id to be erased.
        AcDbEntityPointer gone(s.erased, AcDb::kForWrite);
        EXPECT_EQ(gone->erase(), Acad::eOk);
    }

    {
        AcDbEntityPointer entity(s.line, AcDb::kForWrite);
        resbuf* xdata = EveryXData();
        EXPECT_EQ(entity->setXData(xdata), Acad::eOk);
        // The entity keeps its own copy, so the chain is freed here. The second setXData replaces
        // only the data of its own application and leaves this group in place.
        acutRelRb(xdata);
        // 127 Cyrillic letters take 254 bytes in UTF-8, just within the 255 bytes that one
        // extended data string may hold.
        resbuf* pieces =
            acutBuildList(AcDb::kDxfRegAppName, L"KEST_STR_BUFFER7", AcDb::kDxfXdInteger16, 1999,
                          AcDb::kDxfXdInteger16, 1, AcDb::kDxfXdInteger16, 2000,
                          AcDb::kDxfXdAsciiString, std::wstring(127, L'ж').c_str(), 0);
        EXPECT_EQ(entity->setXData(pieces), Acad::eOk);
        acutRelRb(pieces);
        EXPECT_EQ(entity->createExtensionDictionary(), Acad::eOk);
        entity->addPersistentReactor(s.circle);
    }
    {
        // The line was open for write until the brace above; only after that can it be opened for
        // read to get the dictionary's id. The temporary pointer closes it again at the end of
        // this statement.
        AcDbObjectPointer<AcDbDictionary> extension(
            AcDbEntityPointer(s.line)->extensionDictionary(), AcDb::kForWrite);
        auto* note = new AcDbXrecord;
        resbuf* data = acutBuildList(1, L"в словаре сущности", 40, 12.5, 0);
        note->setFromRbChain(*data);
        acutRelRb(data);
        AcDbObjectId id;
        EXPECT_EQ(extension->setAt(L"NOTE", note, id), Acad::eOk);
        note->close();
    }
    {
        AcDbDictionary* named = nullptr;
        EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        auto* settings = new AcDbDictionary;
        // Puts the new dictionary into the drawing and fills its id; settings itself stays open
        // for write until the end of the block.
        EXPECT_EQ(named->setAt(L"KEST_DOCUMENT_PARAMS", settings, s.settings), Acad::eOk);
        named->close();
        auto* record = new AcDbXrecord;
        const ads_point where{7.0, 8.0, 9.0};
        ads_name lineName;
        // Groups 330 and 340, a soft and a hard pointer, take an ads_name, not an object id.
        acdbGetAdsName(lineName, s.line);
        // One value for each storage type, with a long and an empty text. Group 160 holds 64 bits,
        // and the LL suffix makes the untyped argument that wide on every platform.
        resbuf* data = acutBuildList(1, std::wstring(1000, L'щ').c_str(), 1, L"", 10, where, 40,
                                     3.25, 70, -12, 90, 123456, 160, 1234567890123LL, 290, 1, 330,
                                     lineName, 340, lineName, 0);
        EXPECT_EQ(record->setFromRbChain(*data), Acad::eOk);
        acutRelRb(data);
        EXPECT_EQ(settings->setAt(L"Текст", record, s.xrecord), Acad::eOk);
        resbuf* params =
            acutBuildList(AcDb::kDxfRegAppName, L"KEST_SAMPLE", AcDb::kDxfXdInteger16, 7, 0);
        EXPECT_EQ(settings->setXData(params), Acad::eOk);
        acutRelRb(params);
        record->close();
        settings->close();
    }

    AcDbDatabaseSummaryInfo* info = nullptr;
    // Gives a separate object that the caller must delete. The changes reach the drawing only
    // through acdbPutSummaryInfo.
    acdbGetSummaryInfo(&db, info);
    info->setTitle(L"Тепловая сеть");
    info->setAuthor(L"Kest");
    info->addCustomSummaryInfo(L"Объект", L"Квартал 5");
    info->addCustomSummaryInfo(L"Version", L"3");
    acdbPutSummaryInfo(info);
    delete info;

    db.setPdmode(35);
    // A negative size means a percentage of the view's size, not drawing units.
    db.setPdsize(-2.0);
    db.setLuprec(3);
    // X points along world Y and Y along negative world X: a right-handed system turned 90 degrees
    // about Z.
    db.setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    db.setClayer(s.layer);
    return s;
}

}  // namespace dbtest
