#pragma once
// A working drawing and a way to run one registered creator on the children of an
// instruction's entity element, with the run's values and context at hand.

#include <gtest/gtest.h>

#include <memory>

#include "bom/construction/interpreter/ConstructSteps.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"

// An entity the creator refuses to make of the children, and the code and text the run is
// left with.
struct CreatorRefusal {
    const wchar_t* type;
    const wchar_t* children;
    int code;
    const wchar_t* text;
};

class CreatorRun : public testing::Test {
protected:
    CreatorRun() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    ~CreatorRun() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // The entity the creator of `type` makes of the children; null when it fails, the
    // result in `created`.
    std::unique_ptr<AcDbEntity> create(const CString& type, const CString& children,
                                       const CEntOptItem* settings = nullptr) {
        CMarkup markup;
        EXPECT_TRUE(markup.SetDoc(L"<entity type=\"" + type + L"\">" + children + L"</entity>"));
        EXPECT_TRUE(markup.FindElem(L"entity"));
        markup.IntoElem();
        const auto creator = ConstructCreators().find(type);
        if (creator == ConstructCreators().end()) {
            ADD_FAILURE() << "no creator " << type.GetString();
            return nullptr;
        }
        creator->second->SetValues(&values);
        std::unique_ptr<AcDbEntity> entity;
        created = creator->second->Create(markup, entity, settings, context);
        EXPECT_EQ(created, entity != nullptr);
        return entity;
    }

    void expectRefused(const CreatorRefusal& refusal) {
        EXPECT_EQ(create(refusal.type, refusal.children), nullptr);
        EXPECT_EQ(context.GetCode(), refusal.code);
        EXPECT_EQ(context.text, CString(refusal.text));
    }

    std::unique_ptr<AcDbDatabase> db;
    ParamMap values{{L"w", L"40"}, {L"h", L"7,5"}};
    CInstructionContext context;
    bool created = false;
};
