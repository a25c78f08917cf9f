#pragma once
// The drawing context the session hands an entity when it draws it into a viewport: a
// layout's viewport entity, or a tiled viewport of model space.

#include <memory>

#include "platform/ge/ErrorStatus.h"
#include "platform/gi/ViewportView.h"

namespace platform::gi {

class DrawContext : public AcGiContext {
public:
    DrawContext(AcDbDatabase* database, bool plotting)
        : m_database(database), m_plotting(plotting) {}

    Adesk::Boolean isPlotGeneration() const override { return m_plotting; }
    AcDbDatabase* database() const override { return m_database; }

private:
    AcDbDatabase* m_database;
    bool m_plotting;
};

class ViewportDraw : public AcGiViewportDraw {
public:
    ViewportDraw(const DrawContext& context, const ViewportView& view, AcDbObjectId viewportId)
        : m_context(context), m_view(view), m_viewportId(viewportId) {}

    AcGiContext* context() override { return &m_context; }
    AcGiViewport& viewport() const override { return m_view; }
    AcDbObjectId viewportObjectId() const override { return m_viewportId; }

private:
    DrawContext m_context;
    mutable ViewportView m_view;
    AcDbObjectId m_viewportId;
};

// The context of drawing into the viewport `viewportId` names, an AcDbViewport or an
// AcDbViewportTableRecord, with the view it shows now. Fails with the status of opening it,
// or eWrongObjectType for any other object.
Acad::ErrorStatus DrawInViewport(AcDbObjectId viewportId, bool plotting,
                                 std::unique_ptr<ViewportDraw>& draw);

}  // namespace platform::gi
