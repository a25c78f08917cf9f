#pragma once
// The CAD program's graphics system as far as preview windows use it: a manager hands out
// devices that draw into windows and models that hold drawables; a view shows drawables of
// models through a camera. Nothing is rendered: the objects keep their state (the camera,
// what is shown, the device size) and record the calls made on them.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/db/objects/Object.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point2d.h"
#include "platform/ui/windows/Window.h"

// What a view shows: the layer's drawables are its database objects.
using AcGiDrawable = AcDbObject;

struct AcGsDCPoint {
    long x = 0;
    long y = 0;
};

struct AcGsDCRect {
    AcGsDCPoint m_min;
    AcGsDCPoint m_max;
};

// A colour of the graphics system; the filler is its opacity, 255 for opaque.
struct AcGsColor {
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
    unsigned char m_filler = 255;
};

struct AcGsClientViewInfo;
using AcGsGetInterfaceFunc = void* (*)(long, const char*);
using AcGsReleaseInterfaceFunc = void (*)(void*);

class AcGsModel {
public:
    enum RenderType { kMain, kSprite, kDirect, kHighlight, kHighlightSelection, kDirectTopmost };

    explicit AcGsModel(RenderType type) : m_type(type) {}
    RenderType renderType() const { return m_type; }

private:
    RenderType m_type;
};

class AcGsView {
public:
    AcGsView();

    bool add(AcGiDrawable* drawable, AcGsModel* model);
    bool erase(AcGiDrawable* drawable);
    void eraseAll();
    void invalidate();
    void update();

    // The camera: the field shrinks by the factor, the view turns about its own direction
    // (roll) or about the target (orbit: x about the up vector, y about the right one), and
    // moves by a vector of its own coordinates (dolly).
    void zoom(double factor);
    void zoomExtents(const AcGePoint3d& minimum, const AcGePoint3d& maximum);
    void zoomWindow(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight);
    void dolly(const AcGeVector3d& vector);
    void roll(double angle);
    void orbit(double x, double y);
    AcGePoint3d position() const { return m_position; }
    AcGePoint3d target() const { return m_target; }
    AcGeVector3d upVector() const { return m_up; }
    double fieldWidth() const { return m_fieldWidth; }
    double fieldHeight() const { return m_fieldHeight; }

    // World to camera coordinates (x right, y up, z back toward the viewer).
    AcGeMatrix3d viewingMatrix() const;
    // World to device pixels (y down) of the view's viewport.
    AcGeMatrix3d worldToDeviceMatrix() const;
    void getViewport(AcGsDCRect& rect) const { rect = m_viewport; }
    void setViewport(const AcGsDCRect& rect) { m_viewport = rect; }

    const std::vector<std::pair<AcGiDrawable*, AcGsModel*>>& drawables() const { return m_shown; }
    // Every call made on the view, in order, with its arguments ("zoom 0.5").
    const std::vector<std::wstring>& calls() const { return m_calls; }
    int updates() const { return m_updates; }

private:
    void record(const std::wstring& call);

    std::vector<std::pair<AcGiDrawable*, AcGsModel*>> m_shown;
    std::vector<std::wstring> m_calls;
    AcGePoint3d m_position{0, 0, 1};
    AcGePoint3d m_target;
    AcGeVector3d m_up = AcGeVector3d::kYAxis;
    double m_fieldWidth = 1.0;
    double m_fieldHeight = 1.0;
    AcGsDCRect m_viewport;
    int m_updates = 0;
};

class AcGsDevice {
public:
    explicit AcGsDevice(HWND window) : m_window(window) {}

    HWND window() const { return m_window; }
    bool add(AcGsView* view);
    bool erase(AcGsView* view);
    // Sets the viewport of every view to the new size.
    void onSize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<AcGsView*>& views() const { return m_views; }
    bool setBackgroundColor(AcGsColor color) {
        m_background = color;
        return true;
    }
    AcGsColor getBackgroundColor() const { return m_background; }

private:
    HWND m_window;
    AcGsColor m_background;
    std::vector<AcGsView*> m_views;
    int m_width = 0;
    int m_height = 0;
};

class AcGsClassFactory {
public:
    AcGsView* createView(const AcGsClientViewInfo* info = nullptr,
                         bool enableLayerVisibilityPerView = false);
    void deleteView(AcGsView* view);
    AcGsModel* createModel(AcGsModel::RenderType type, long databaseId,
                           AcGsGetInterfaceFunc getInterface,
                           AcGsReleaseInterfaceFunc releaseInterface);
    void deleteModel(AcGsModel* model);
};

class AcGsManager {
public:
    AcGsDevice* createAutoCADDevice(HWND window);
    void destroyAutoCADDevice(AcGsDevice* device);
    AcGsModel* createAutoCADModel();
    void destroyAutoCADModel(AcGsModel* model);
    AcGsClassFactory* getGSClassFactory() { return &m_factory; }

private:
    AcGsClassFactory m_factory;
};

// The program's graphics manager (the view names the window it is for; none is needed).
AcGsManager* acgsGetGsManager(AcGsView* view = nullptr);

namespace platform::gs {

// Devices, views and models made and not yet destroyed, in the whole process.
struct LiveGraphics {
    int devices = 0;
    int views = 0;
    int models = 0;
};
LiveGraphics Live();
// A call as a view records it: the name and each argument with 12 significant digits.
std::wstring CallText(const wchar_t* name, std::initializer_list<double> arguments);

}  // namespace platform::gs
