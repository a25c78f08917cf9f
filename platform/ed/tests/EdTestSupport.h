#pragma once
// A session with one fresh drawing open and current, closed again after each test.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ed/DocManager.h"

class EdSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing1.dxf");
    }
    void TearDown() override { acDocManager->closeAll(); }

    AcDbDatabase* database() const { return document->database(); }

    AcApDocument* document = nullptr;
};
