#pragma once
// Steps of the tests' own types, registered while a TestSteps lives: "test-line" (a line
// along x, its length the child "length"), "test-nothing" (succeeds without an entity),
// "test-anchors" (an anchor pair at the value "x"), "test-anchor-list" (the anchors
// of its children) and "test-ask" (answers, or cancels).

#include <cwchar>
#include <memory>
#include <optional>

#include "bom/construction/Expression.h"
#include "bom/construction/interpreter/ConstructSteps.h"
#include "platform/db/entities/Line.h"

// A line from the origin along x, its length the expression of the child "length".
class TestLine : public CEntityCreator {
public:
    bool Create(CMarkup& markup, std::unique_ptr<AcDbEntity>& entity, const CEntOptItem*,
                CInstructionContext& context) override {
        if (!markup.FindElem(L"length")) return context.SetTagError(L"length", 2);
        CString length = markup.GetAttrib(L"l");
        if (!ParseExpression(*Values(), length)) return false;
        entity = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0),
                                            AcGePoint3d(std::wcstod(length, nullptr), 0, 0));
        return true;
    }
};

// Succeeds without making anything.
class NoEntity : public CEntityCreator {
public:
    bool Create(CMarkup&, std::unique_ptr<AcDbEntity>&, const CEntOptItem*,
                CInstructionContext&) override {
        return true;
    }
};

// Adds the anchor pair at x = the value "x", and tells whether its entry held an entity.
class TestAnchors : public CConstructOperation {
public:
    bool Execute(CMarkup&, std::unique_ptr<AcDbEntity>& entry, ConstructEntities& entities,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem*, CInstructionContext&) override {
        entryHeld = entry != nullptr;
        tableSize = entities.size();
        const double x = std::wcstod((*Values())[L"x"], nullptr);
        anchors.append(AcGePoint3d(x, 0, 0));
        anchors.append(AcGePoint3d(x + 1, 0, 0));
        return true;
    }

    bool entryHeld = false;
    size_t tableSize = 0;
};

// Adds the anchors its "anchor" children give, as they stand.
class TestAnchorList : public CConstructOperation {
public:
    bool Execute(CMarkup& markup, std::unique_ptr<AcDbEntity>&, ConstructEntities&,
                 AcArray<AcGePoint3d>& anchors, const CEntOptItem*, CInstructionContext&) override {
        while (markup.FindElem(L"anchor")) {
            anchors.append(AcGePoint3d(std::wcstod(markup.GetAttrib(L"x"), nullptr),
                                       std::wcstod(markup.GetAttrib(L"y"), nullptr),
                                       std::wcstod(markup.GetAttrib(L"z"), nullptr)));
        }
        return true;
    }
};

// Answers with a fixed text, or cancels.
class TestQuestion : public CConstructInput {
public:
    bool Input(CMarkup&, ParamMap& values, const CString& name, CInstructionContext&,
               const AcGeMatrix3d&) override {
        if (!answer) return false;
        values[name] = *answer;
        return true;
    }

    std::optional<CString> answer = CString(L"42");
};

struct TestSteps {
    TestLine line;
    NoEntity nothing;
    TestAnchors anchors;
    TestAnchorList anchorList;
    TestQuestion question;
    CStepRegistration<CEntityCreator> lineRegistration{ConstructCreators(), L"test-line", line};
    CStepRegistration<CEntityCreator> nothingRegistration{ConstructCreators(), L"test-nothing",
                                                          nothing};
    CStepRegistration<CConstructOperation> anchorsRegistration{ConstructOperations(),
                                                               L"test-anchors", anchors};
    CStepRegistration<CConstructOperation> anchorListRegistration{ConstructOperations(),
                                                                  L"test-anchor-list", anchorList};
    CStepRegistration<CConstructInput> questionRegistration{ConstructInputs(), L"test-ask",
                                                            question};
};
