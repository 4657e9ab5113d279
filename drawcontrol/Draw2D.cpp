// The control itself: field, settings, output device, printer operations and events.
#include "Draw2D.h"

#include "CurveStatsCache.h"
#include "DrawField.h"
#include "PrinterDevice.h"
#include "platform/numtext/NumText.h"

#include <QResizeEvent>

#include <algorithm>

namespace plotwerk {

Draw2D::Draw2D(QWidget* parent)
    : QWidget(parent), field_(new DrawField(this)), printer_(std::make_unique<PrinterDevice>())
{
    field_->setGeometry(0, 0, width(), height());
    SetDecimalsFormat(3);
    SetColorSchema(0);
    SetDegreeFormat(1);
    SetYAmp(1);
    setFocusProxy(field_);
    connect(field_, &DrawField::fieldPressed, this,
            [this](int b, int s, float x, float y) { fieldMouse(MouseAction::Down, b, s, x, y); });
    connect(field_, &DrawField::fieldMoved, this,
            [this](int b, int s, float x, float y) { fieldMouse(MouseAction::Move, b, s, x, y); });
    connect(field_, &DrawField::fieldReleased, this,
            [this](int b, int s, float x, float y) { fieldMouse(MouseAction::Up, b, s, x, y); });
    connect(field_, &DrawField::fieldClicked, this, [this] { fieldClicked(false); });
    connect(field_, &DrawField::fieldDoubleClicked, this, [this] { fieldClicked(true); });
    connect(field_, &DrawField::fieldKeyReleased, this, &Draw2D::fieldKey);
}

Draw2D::~Draw2D() = default;

void Draw2D::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    drawField(); // the host redraws
}

DrawField* Draw2D::drawField() const
{
    // The field fills the control; checked on use, since a hidden control gets no resize event.
    if (field_->geometry() != rect())
        field_->setGeometry(rect());
    return field_;
}

// ---- Display settings

void Draw2D::SetYAmp(double myYAmp) { yAmp_ = myYAmp; }
void Draw2D::SetColorSchema(int ColorCode) { colorSchema_ = ColorCode; }
void Draw2D::SetDegreeFormat(int DDMMSS) { degreeFormat_ = DDMMSS; }

void Draw2D::SetDecimalsFormat(int Decimals)
{
    decimals_ = std::clamp(Decimals, 0, numtext::kMaxPatternDecimals);
    numberFormat_ = numtext::DecimalsPattern(u"#####0.", decimals_);
}

// ---- Output device

void Draw2D::SetDev(const QString& sDev)
{
    deviceWord_ = sDev;
    printer_->selectPrinter(sDev);
}

DrawDevice& Draw2D::screenDevice() { return screenOverride_ ? *screenOverride_ : *drawField(); }

DrawDevice& Draw2D::currentDevice()
{
    if (onScreen())
        return screenDevice();
    return printerOverride_ ? *printerOverride_ : *printer_;
}

void Draw2D::setDeviceOverride(DeviceRole role, DrawDevice* device)
{
    (role == DeviceRole::Screen ? screenOverride_ : printerOverride_) = device;
}

// ---- Screen field and printer

void Draw2D::CLSDRAW() { screenDevice().Cls(); }
void Draw2D::SetBgrC(qint32 BgrC) { screenDevice().setBackColor(BgrC); }
void Draw2D::SetDrawMode(int DMode) { screenDevice().setDrawMode(DMode); }
bool Draw2D::PrinterEndDoc()
{
    const bool sent = printer_->EndDoc();
    deviceWord_ = QStringLiteral("TT");
    return sent;
}
void Draw2D::PrinterOrientation(int Orientation) { printer_->setOrientation(Orientation); }
void Draw2D::PrinterScaleMode(int SMode) { printer_->setScaleMode(SMode); }
void Draw2D::PrinterNewPage() { printer_->NewPage(); }

double Draw2D::TwipsPerPixelX()
{
    if (onScreen())
        return screenDevice().twipsPerPixelX();
    return 10.0 * static_cast<float>(currentDevice().twipsPerPixelX());
}

double Draw2D::TwipsPerPixelY()
{
    if (onScreen())
        return screenDevice().twipsPerPixelY();
    return 10.0 * static_cast<float>(currentDevice().twipsPerPixelY());
}

void Draw2D::GetMouse(double& xdw, double& ydw, double& xup, double& yup, double& xscrdw, double& yscrdw,
                      double& xscrup, double& yscrup)
{
    const PDF& f = frame();
    xdw = f.xmousedown;
    ydw = f.ymousedown;
    xup = f.xmouseup;
    yup = f.ymouseup;
    xscrdw = f.xmdown;
    yscrdw = f.ymdown;
    xscrup = f.xmup;
    yscrup = f.ymup;
}

// ---- Events: plain, user units, field units; a click follows the release

void Draw2D::fieldMouse(MouseAction action, int button, int shift, float x, float y)
{
    double ux = x, uy = y;
    const bool down = action == MouseAction::Down;
    frame().CalcPos(*drawField(), ux, uy, down);
    int b = button, s = shift;
    switch (action) {
    case MouseAction::Down:
        emit MouseDown(b, s);
        emit MouseDown1(b, s, frame().xmousedown, frame().ymousedown);
        emit MouseDown2(b, s, x, y);
        break;
    case MouseAction::Move:
        emit MouseMove(b, s);
        emit MouseMove1(b, s, frame().xmouseup, frame().ymouseup);
        emit MouseMove2(b, s, x, y);
        break;
    case MouseAction::Up:
        emit MouseUp(b, s);
        emit MouseUp1(b, s, frame().xmouseup, frame().ymouseup);
        emit MouseUp2(b, s, x, y);
        break;
    }
}

void Draw2D::fieldClicked(bool twice)
{
    const double x = frame().xmouseup, y = frame().ymouseup;
    if (twice)
        emit FieldDoubleClick(x, y);
    else
        emit FieldClick(x, y);
}

void Draw2D::fieldKey(int keyCode, int shift)
{
    int k = keyCode, s = shift;
    emit FieldKeyUp(k, s);
}

// ---- The element store asks for the window of the current frame

bool Draw2D::frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const
{
    if (!current_) {
        xmin = xmax = ymin = ymax = 0.0;
        return false;
    }
    xmin = current_->xmin;
    xmax = current_->xmax;
    ymin = current_->ymin;
    ymax = current_->ymax;
    return true;
}

} // namespace plotwerk
