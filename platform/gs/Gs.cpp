/*
 * Keeps preview graphics as plain state, with no drawing. The factory and the manager make
 * devices, views and models and enter each in one process-wide registry; the destroy calls delete
 * only what is still entered there. A view's camera calls change its eye, target, up vector and
 * field, and its matrices are worked out from these and the viewport on request. The viewport
 * comes from the device, when a view is added and at each resize. A device holds bare view
 * pointers, so erase a view from it before deleting the view.
 */
#include "platform/gs/Gs.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "platform/ge/Scale.h"

namespace {

struct Registry {
    std::set<AcGsDevice*> devices;
    std::set<AcGsView*> views;
    std::set<AcGsModel*> models;
};

Registry& Made() {
    static Registry registry;
    return registry;
}

// Deletes what the registry holds; anything else (already gone, never made) is left alone.
template <class Object>
void Forget(std::set<Object*>& live, Object* object) {
    // The pointer is only compared until erase finds it, so a null or already deleted one never
    // reaches delete.
    if (live.erase(object) > 0) delete object;
}

}  // namespace

// Viewport corners are inclusive, so {0, 0} to {0, 0} is one pixel and a view without a device
// still has a size.
AcGsView::AcGsView() { m_viewport.m_max = {0, 0}; }

void AcGsView::record(const std::wstring& call) { m_calls.push_back(call); }

bool AcGsView::add(AcGiDrawable* drawable, AcGsModel* model) {
    if (drawable == nullptr) return false;
    m_shown.emplace_back(drawable, model);
    record(L"add");
    return true;
}

bool AcGsView::erase(AcGiDrawable* drawable) {
    record(L"erase");
    // Takes out every pair with this drawable, whatever its model. The call is recorded even when
    // nothing matched.
    return std::erase_if(m_shown,
                         [drawable](const auto& shown) { return shown.first == drawable; }) > 0;
}

void AcGsView::eraseAll() {
    m_shown.clear();
    record(L"eraseAll");
}

void AcGsView::invalidate() { record(L"invalidate"); }

void AcGsView::update() {
    ++m_updates;
    record(L"update");
}

void AcGsView::zoom(double factor) {
    // A factor of 2 takes a field of 1.0 to 0.5. Zero or less leaves the field alone, but the call
    // is still recorded.
    if (factor > 0) {
        m_fieldWidth /= factor;
        m_fieldHeight /= factor;
    }
    record(platform::gs::CallText(L"zoom", {factor}));
}

void AcGsView::zoomExtents(const AcGePoint3d& minimum, const AcGePoint3d& maximum) {
    // Taken before the target moves, so the view keeps its direction and distance when it is
    // centred on the box.
    const AcGeVector3d back = m_position - m_target;
    m_target = minimum + (maximum - minimum) / 2.0;
    m_position = m_target + back;
    // The floor keeps a box without width from making worldToDeviceMatrix divide by zero.
    m_fieldWidth = std::max(maximum.x - minimum.x, 1e-9);
    m_fieldHeight = std::max(maximum.y - minimum.y, 1e-9);
    record(platform::gs::CallText(
        L"zoomExtents", {minimum.x, minimum.y, minimum.z, maximum.x, maximum.y, maximum.z}));
}

void AcGsView::zoomWindow(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight) {
    record(platform::gs::CallText(L"zoomWindow",
                                  {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y}));
}

void AcGsView::dolly(const AcGeVector3d& vector) {
    // The vector is in camera axes; the inverse turns it into world axes. Eye and target then move
    // alike, which keeps the direction of view.
    const AcGeMatrix3d toWorld = viewingMatrix().inverse();
    AcGeVector3d moved = vector;
    moved.transformBy(toWorld);
    m_position += moved;
    m_target += moved;
    record(platform::gs::CallText(L"dolly", {vector.x, vector.y, vector.z}));
}

void AcGsView::roll(double angle) {
    m_up.rotateBy(angle, m_position - m_target);
    record(platform::gs::CallText(L"roll", {angle}));
}

void AcGsView::orbit(double x, double y) {
    const AcGeVector3d back = m_position - m_target;
    const AcGeVector3d right = m_up.crossProduct(back).normal();
    AcGeVector3d eye = back;
    eye.rotateBy(x, m_up);
    // The right axis follows the first turn, so the second one is about the right direction as it
    // then stands. The up vector needs only the second, being the axis of the first.
    AcGeVector3d turnedRight = right;
    turnedRight.rotateBy(x, m_up);
    eye.rotateBy(y, turnedRight);
    m_up.rotateBy(y, turnedRight);
    m_position = m_target + eye;
    record(platform::gs::CallText(L"orbit", {x, y}));
}

AcGeMatrix3d AcGsView::viewingMatrix() const {
    const AcGeVector3d back = (m_position - m_target).normal();
    // Rebuilding right and up by cross products squares the axes even when m_up leans toward the
    // line of sight; it must not be parallel to it.
    const AcGeVector3d right = m_up.crossProduct(back).normal();
    const AcGeVector3d up = back.crossProduct(right);
    AcGeMatrix3d camera;
    camera.setCoordSystem(m_position, right, up, back);
    return camera.inverse();
}

AcGeMatrix3d AcGsView::worldToDeviceMatrix() const {
    const double width = static_cast<double>(m_viewport.m_max.x - m_viewport.m_min.x + 1);
    const double height = static_cast<double>(m_viewport.m_max.y - m_viewport.m_min.y + 1);
    AcGeMatrix3d scale;
    // With 800 by 600 pixels and a field of 4 by 3, a unit is 200 pixels. Camera point (1, 1)
    // lands at (600, 100), as the minus sign makes y run down.
    scale.setToScaling(AcGeScale3d(width / m_fieldWidth, -height / m_fieldHeight, 1.0));
    const AcGeMatrix3d centre = AcGeMatrix3d::translation(
        AcGeVector3d(m_viewport.m_min.x + width / 2.0, m_viewport.m_min.y + height / 2.0, 0));
    return centre * scale * viewingMatrix();
}

bool AcGsDevice::add(AcGsView* view) {
    if (view == nullptr || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return false;
    m_views.push_back(view);
    // Before the first onSize the device is 0 by 0, so the maximum is -1 and the viewport stays
    // empty until the device is sized.
    view->setViewport({{0, 0}, {m_width - 1, m_height - 1}});
    return true;
}

bool AcGsDevice::erase(AcGsView* view) { return std::erase(m_views, view) > 0; }

void AcGsDevice::onSize(int width, int height) {
    m_width = width;
    m_height = height;
    for (AcGsView* view : m_views) view->setViewport({{0, 0}, {width - 1, height - 1}});
}

AcGsView* AcGsClassFactory::createView(const AcGsClientViewInfo*, bool) {
    auto* view = new AcGsView;
    Made().views.insert(view);
    return view;
}

void AcGsClassFactory::deleteView(AcGsView* view) { Forget(Made().views, view); }

AcGsModel* AcGsClassFactory::createModel(AcGsModel::RenderType type, long, AcGsGetInterfaceFunc,
                                         AcGsReleaseInterfaceFunc) {
    auto* model = new AcGsModel(type);
    Made().models.insert(model);
    return model;
}

void AcGsClassFactory::deleteModel(AcGsModel* model) { Forget(Made().models, model); }

AcGsDevice* AcGsManager::createAutoCADDevice(HWND window) {
    if (window == nullptr) return nullptr;
    auto* device = new AcGsDevice(window);
    Made().devices.insert(device);
    return device;
}

// The views on the device are not deleted with it; they stay registered until deleteView.
void AcGsManager::destroyAutoCADDevice(AcGsDevice* device) { Forget(Made().devices, device); }

AcGsModel* AcGsManager::createAutoCADModel() {
    return m_factory.createModel(AcGsModel::kMain, 0, nullptr, nullptr);
}

void AcGsManager::destroyAutoCADModel(AcGsModel* model) { m_factory.deleteModel(model); }

AcGsManager* acgsGetGsManager(AcGsView*) {
    static AcGsManager manager;
    return &manager;
}

namespace platform::gs {

std::wstring CallText(const wchar_t* name, std::initializer_list<double> arguments) {
    std::wstring text = name;
    for (const double value : arguments) {
        wchar_t number[32];
        std::swprintf(number, 32, L" %.12g", value);
        text += number;
    }
    return text;
}

LiveGraphics Live() {
    return {static_cast<int>(Made().devices.size()), static_cast<int>(Made().views.size()),
            static_cast<int>(Made().models.size())};
}

}  // namespace platform::gs
