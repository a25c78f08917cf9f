#pragma once
// A working drawing and a way to run one registered operation on the children of an
// instruction's command element, over a table of entities made before.

#include <gtest/gtest.h>

#include <memory>

#include "bom/construction/interpreter/ConstructSteps.h"
#include "platform/db/testing/DbTestSupport.h"

// A command the operation refuses: the entry it runs on, its children, and the code and text
// the run is left with.
struct OperationRefusal {
    const wchar_t* target;
    const wchar_t* children;
    int code;
    const wchar_t* text;
};

class OperationRun : public dbtest::DrawingTest {
protected:
    // Runs the operation of `type` on the entry `target` (made empty when absent) with the
    // children; the result is also kept in `executed`.
    bool execute(const CString& type, const CString& target, const CString& children,
                 const CEntOptItem* settings = nullptr) {
        CMarkup markup;
        EXPECT_TRUE(markup.SetDoc(L"<command type=\"" + type + L"\">" + children + L"</command>"));
        EXPECT_TRUE(markup.FindElem(L"command"));
        markup.IntoElem();
        const auto operation = ConstructOperations().find(type);
        if (operation == ConstructOperations().end()) {
            ADD_FAILURE() << "no operation " << type.GetString();
            return false;
        }
        operation->second->SetValues(&values);
        executed = operation->second->Execute(markup, entities[target], entities, anchors, settings,
                                              context);
        return executed;
    }

    // Runs the refused command and checks what the context says.
    void expectRefused(const CString& type, const OperationRefusal& refusal) {
        EXPECT_FALSE(execute(type, refusal.target, refusal.children));
        EXPECT_EQ(context.GetCode(), refusal.code);
        EXPECT_EQ(context.text, CString(refusal.text));
    }

    ParamMap values{{L"w", L"40"}, {L"h", L"7,5"}};
    ConstructEntities entities;
    AcArray<AcGePoint3d> anchors;
    CInstructionContext context;
    bool executed = false;
};
