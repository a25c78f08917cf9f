#pragma once
// A working drawing built in place of a file: blocks of attribute definitions, each inserted
// once with its attributes and holding one polyline of two vertices.

#include <initializer_list>
#include <string>

#include "import/support/testing/ParserSession.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/testing/BlockDrawing.h"

namespace credotest {

struct Pipe {
    AcDbObjectId line;
    AcDbObjectId reference;
};

class PipeDrawing : public dbtest::DrawingTest {
protected:
    // The block's polyline runs from (0, number) to (10, number); the attributes are empty.
    Pipe AddPipe(int number, std::initializer_list<const wchar_t*> tags = {L"Диаметр", L"Материал",
                                                                           L"Наименование"}) {
        const std::wstring name = L"труба" + std::to_wstring(number);
        const AcDbObjectId block = dbtest::AddBlock(*db, name.c_str(), AcGePoint3d::kOrigin);
        for (const wchar_t* tag : tags)
            dbtest::AddEntity(
                block, dbtest::NewDefinition(tag, L"", AcGePoint3d::kOrigin, AcDbObjectId::kNull));
        auto* polyline = new AcDbPolyline;
        polyline->addVertexAt(0, AcGePoint2d(0, number));
        polyline->addVertexAt(1, AcGePoint2d(10, number));
        const AcDbObjectId line = dbtest::AddEntity(block, polyline);
        const AcDbObjectId reference = add(new AcDbBlockReference(AcGePoint3d::kOrigin, block));
        AcDbObjectPointer<AcDbBlockReference> placed(reference, AcDb::kForWrite);
        dbtest::AddAttributes(*placed.object());
        return {line, reference};
    }

    // Sets the text of the reference's attribute of that index.
    static void SetAttribute(const Pipe& pipe, int index, const wchar_t* text) {
        AcDbObjectPointer<AcDbBlockReference> reference(pipe.reference, AcDb::kForRead);
        AcDbObjectPointer<AcDbAttribute> attribute(reference->attributeIds()[index],
                                                   AcDb::kForWrite);
        EXPECT_EQ(attribute->setTextString(text), Acad::eOk);
    }

    topotest::ParserRegistration m_parser;
};

}  // namespace credotest
