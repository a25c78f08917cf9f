#include "plinth/controls/GsPreviewCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/ge/Tol.h"
#include "platform/ui/windows/Mouse.h"

namespace {

// The trackball's quarter turn, as this constant and not the double nearest pi / 2.
constexpr double kQuarterTurn = 1.570796326795;

AcGeVector3d OnSphere(CPoint pixel, int centreX, int centreY, double radius) {
    AcGeVector3d point((pixel.x - centreX) / radius, (centreY - pixel.y) / radius, 0.0);
    const double flat = point.x * point.x + point.y * point.y;
    if (flat > 1.0)
        point.normalize(AcGeContext::gTol);
    else
        point.z = std::sqrt(1.0 - flat);
    return point;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGsPreviewCtrl, CStatic)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_NCHITTEST()
ON_WM_SETFOCUS()
ON_WM_LBUTTONUP()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CGsPreviewCtrl::~CGsPreviewCtrl() {
    clearAll();
    m_tempEntities.setPhysicalLength(0);
}

void CGsPreviewCtrl::init(HINSTANCE, bool createModel) {
    if (m_manager != nullptr) return;
    m_manager = acgsGetGsManager(nullptr);
    m_factory = m_manager->getGSClassFactory();
    m_device = m_manager->createAutoCADDevice(m_hWnd);
    CRect client;
    GetClientRect(&client);
    if (m_device != nullptr) m_device->onSize(client.Width(), client.Height());
    m_view = m_factory->createView(nullptr, false);
    if (createModel) {
        m_model = m_manager->createAutoCADModel();
        m_modelOwned = true;
    }
    m_directModel = m_factory->createModel(AcGsModel::kDirect, 0, nullptr, nullptr);
    if (m_device != nullptr) m_device->add(m_view);
}

void CGsPreviewCtrl::setModel(AcGsModel* model) {
    erasePreview();
    m_model = model;
    m_modelOwned = false;
}

void CGsPreviewCtrl::erasePreview() {
    if (m_view != nullptr) m_view->eraseAll();
    if (m_manager != nullptr && m_model != nullptr) {
        m_manager->destroyAutoCADModel(m_model);
        m_model = nullptr;
    }
}

void CGsPreviewCtrl::clearAll() {
    if (m_factory != nullptr) {
        if (m_directModel != nullptr) {
            m_factory->deleteModel(m_directModel);
            m_directModel = nullptr;
        }
        m_factory = nullptr;
    }
    if (m_manager == nullptr) return;
    if (m_model != nullptr) {
        if (m_modelOwned) m_manager->destroyAutoCADModel(m_model);
        m_model = nullptr;
    }
    m_manager = nullptr;
}

void CGsPreviewCtrl::RubberRectangle(CPoint first, CPoint second) {
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    CPen pen;
    pen.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    const int oldMode = dc.SetROP2(R2_XORPEN);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(first.x, first.y, second.x, second.y);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetROP2(oldMode);
    pen.DeleteObject();
}

int CGsPreviewCtrl::addTempEntity(AcDbEntity* entity) {
    m_tempEntities.append(entity);
    return m_tempEntities.length();
}

int CGsPreviewCtrl::freeTempEntities() {
    int deleted = 0;
    for (int i = 0; i < m_tempEntities.length(); ++i) {
        if (m_tempEntities[i] == nullptr) continue;
        delete m_tempEntities[i];
        ++deleted;
    }
    m_tempEntities.setLogicalLength(0);
    return deleted;
}

void CGsPreviewCtrl::OnPaint() {
    CPaintDC dc(this);
    // Before init there is no view to paint.
    if (m_view == nullptr) return;
    m_view->invalidate();
    m_view->update();
}

void CGsPreviewCtrl::OnSize(UINT, int width, int height) {
    if (m_device != nullptr) m_device->onSize(width, height);
}

BOOL CGsPreviewCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    if (m_interactionOff || m_view == nullptr) return TRUE;
    m_view->zoom(delta < 0 ? 0.5 : 1.5);
    Invalidate(TRUE);
    return TRUE;
}

void CGsPreviewCtrl::OnMButtonDown(UINT, CPoint point) {
    if (m_interactionOff) return;
    m_panning = true;
    SetCapture(m_hWnd);
    m_start = point;
}

void CGsPreviewCtrl::OnMButtonUp(UINT, CPoint) {
    if (m_interactionOff) return;
    ReleaseCapture();
    m_panning = false;
}

void CGsPreviewCtrl::OnLButtonDown(UINT, CPoint point) {
    if (m_interactionOff) return;
    if (m_zoomWindowArmed) {
        m_bandActive = true;
        m_bandDrawn = false;
    } else {
        SetFocus();
        m_orbiting = true;
        SetCapture(m_hWnd);
    }
    m_start = point;
}

void CGsPreviewCtrl::OnLButtonUp(UINT, CPoint) {
    if (m_interactionOff) return;
    if (m_zoomWindowArmed && m_bandActive) {
        m_zoomWindowArmed = m_bandActive = m_bandDrawn = false;
        CRect client;
        GetClientRect(&client);
        // Device coordinates have their origin at the bottom left.
        const AcGePoint2d first(m_start.x, static_cast<double>(client.bottom - m_start.y));
        const AcGePoint2d second(m_bandCorner.x,
                                 static_cast<double>(client.bottom - m_bandCorner.y));
        if (m_view != nullptr) {
            m_view->zoomWindow(first, second);
            m_view->invalidate();
            m_view->update();
        }
        return;
    }
    m_orbiting = false;
    ReleaseCapture();
}

void CGsPreviewCtrl::OnMouseMove(UINT, CPoint point) {
    if (m_interactionOff || m_view == nullptr) return;
    if (m_zoomWindowArmed) {
        if (!m_bandActive) return;
        if (m_bandDrawn) RubberRectangle(m_start, m_bandCorner);
        RubberRectangle(m_start, point);
        m_bandDrawn = true;
        m_bandCorner = point;
        return;
    }
    if (m_panning) {
        AcGeVector3d pan(m_start.x - point.x, point.y - m_start.y, 0.0);
        pan.transformBy(m_view->viewingMatrix() * m_view->worldToDeviceMatrix().inverse());
        m_view->dolly(pan);
        Invalidate();
        m_start = point;
    }
    if (m_orbiting) Orbit(point);
}

void CGsPreviewCtrl::Orbit(CPoint point) {
    AcGsDCRect viewport;
    m_view->getViewport(viewport);
    const int width = static_cast<int>(viewport.m_max.x - viewport.m_min.x + 1);
    const int height = static_cast<int>(viewport.m_max.y - viewport.m_min.y + 1);
    const int centreX =
        static_cast<int>(static_cast<float>(width) / 2.0f + static_cast<float>(viewport.m_min.x));
    const int centreY =
        static_cast<int>(static_cast<float>(height) / 2.0f + static_cast<float>(viewport.m_min.y));
    const double radius = static_cast<double>(static_cast<float>(std::min(width, height)) * 0.4f);
    const AcGeVector3d from = OnSphere(m_start, centreX, centreY, radius);
    const AcGeVector3d to = OnSphere(point, centreX, centreY, radius);
    const AcGeVector3d axis = from.crossProduct(to);
    const double rollAngle = std::atan2(axis.x, axis.y);
    const double length = axis.length();
    const double tilt = length != 0.0 ? std::acos(axis.z / length) + kQuarterTurn : kQuarterTurn;
    const double turn = std::asin(std::min(length, 1.0));
    m_view->roll(rollAngle);
    m_view->orbit(0.0, tilt);
    m_view->orbit(turn, 0.0);
    m_view->orbit(0.0, -tilt);
    m_view->roll(-rollAngle);
    Invalidate();
    m_start = point;
}

LRESULT CGsPreviewCtrl::OnNcHitTest(CPoint) { return HTCLIENT; }

void CGsPreviewCtrl::OnSetFocus(CWnd*) {}

void CGsPreviewCtrl::OnDestroy() {
    // The view and the device are the control's until here, also when clearAll already
    // forgot the manager and the factory.
    AcGsManager* manager =
        m_manager != nullptr || m_device == nullptr ? m_manager : acgsGetGsManager(nullptr);
    AcGsClassFactory* factory = m_factory != nullptr || m_view == nullptr
                                    ? m_factory
                                    : acgsGetGsManager(nullptr)->getGSClassFactory();
    if (m_view != nullptr) m_view->eraseAll();
    if (m_device != nullptr) m_device->erase(m_view);
    if (factory != nullptr && m_view != nullptr) {
        freeTempEntities();
        factory->deleteView(m_view);
        m_view = nullptr;
    }
    if (manager != nullptr && m_device != nullptr) {
        manager->destroyAutoCADDevice(m_device);
        m_device = nullptr;
    }
    CStatic::OnDestroy();
}
