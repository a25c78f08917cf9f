#pragma once
// A session on an open drawing at 1:500 whose consumer and source connections come from the
// template drawings the build wrote into the data folder, and records of connections for the
// tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "options/records/EntOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-traces/tests/PointDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace consumertest {

inline wl::AbonentInfo Record(int id, double x, double y, double angle = 0.0) {
    wl::AbonentInfo info;
    info.SetName(L"Корпус 3");
    info.SetOrdinateText(L"Жилой дом");
    info.SetConnectionObjectId(id);
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    return info;
}

// A straight or broken line through the points.
inline geometry::polyline2d Line(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray vertices;
    for (const AcGePoint2d& point : points) vertices.append(point);
    return geometry::polyline2d(vertices);
}

// One design ground level everywhere, or none.
class FlatGround : public wl::IMarkCalculatorInterface {
public:
    explicit FlatGround(double level) : level(level) {}
    bool GetMark(const kest::geometry::CPoint2d&, double& mark, bool design) override {
        if (!design) return false;
        mark = level;
        return true;
    }

private:
    double level;
};

class ConsumerDrawing : public pointtest::PointDrawing {
protected:
    ConsumerDrawing() { OpenAt500(); }

    wl::plan::CConsumerPointCollection& Connections() {
        return draft->GetConsumerPointCollection();
    }

    // The connection made from the record, or null when it could not be made.
    wl::plan::CPlnConsumerPoint* Create(const wl::AbonentInfo& info) {
        if (!Connections().CreateConsumerPoint(info)) return nullptr;
        return Connections().GetObjects().back().get();
    }

    static CString TemplateOf(const char* file) {
        return CString(platform::Utf8ToWide(
                           (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / file).string())
                           .c_str());
    }

    wltest::ScopedOption<CString> templateOption{L"consumer-pnt-opt", L"ConsumerPointTemplatePath",
                                                 TemplateOf("Подключение потребителя.dwg")};
    wltest::ScopedOption<CString> blockOption{L"consumer-pnt-opt", L"ConsumerPointBlockName",
                                              L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ"};
    wltest::ScopedOption<CEntOptItem> blockOptions{L"consumer-pnt-opt", L"consumer-pnt-entity-opt",
                                                   EntityOptions(L"ВЛ_ПОДКЛЮЧЕНИЕ")};
    // The source connections' twins of the three.
    wltest::ScopedOption<CString> sourceTemplate{L"source-pnt-opt", L"SourcePointTemplatePath",
                                                 TemplateOf("Подключение источника.dwg")};
    wltest::ScopedOption<CString> sourceBlock{L"source-pnt-opt", L"SourcePointBlockName",
                                              L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА"};
    wltest::ScopedOption<CEntOptItem> sourceOptions{L"source-pnt-opt", L"source-pnt-entity-opt",
                                                    EntityOptions(L"ВЛ_ПОДКЛЮЧЕНИЕ")};

private:
    static CEntOptItem EntityOptions(const wchar_t* layer) {
        CEntOptItem options;
        options.layer = layer;
        return options;
    }
};

}  // namespace consumertest
