#include "VantrelCOMCtrl.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/settings/Settings.h"

#include <cmath>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>


namespace {

const QString kVantrelApp = QStringLiteral("Quenby");

QString vantrelFixed4(double v) { return QString::number(v, 'f', 4); }

// A typed finite number, with the user's decimal sign or with ".".
bool vantrelTypedNumber(const QString& typed, double* value)
{
    bool ok = false;
    const double d = numtext::ParseUserNumber(typed, &ok);
    if (ok) *value = d;
    return ok;
}

struct VantrelWaitGuard {
    int& depth;
    explicit VantrelWaitGuard(int& d) : depth(d) { ++depth; }
    ~VantrelWaitGuard() { --depth; }
};

} // namespace

VantrelCOMCtrl::VantrelCOMCtrl(QWidget* parent) : QWidget(parent)
{
    buildPanel();
    pollTimer_ = new QTimer(this);
    pollTimer_->setInterval(1000);
    connect(pollTimer_, &QTimer::timeout, this, &VantrelCOMCtrl::poll);
}

VantrelCOMCtrl::~VantrelCOMCtrl() = default;

void VantrelCOMCtrl::buildPanel()
{
    auto* grid = new QGridLayout(this);
    status_ = new QLabel(tr("Not connected!"), this);
    status_->setAutoFillBackground(true);
    probe_ = new QLabel(vantrelFixed4(0), this);
    position_ = new QLabel(this);
    auto* preHit = new QPushButton(QStringLiteral("Pre-hit"), this);
    auto* dfnprb = new QPushButton(QStringLiteral("DFNPRB"), this);
    traffic_ = new QListWidget(this);
    sendText_ = new QLineEdit(this);
    auto* send = new QPushButton(QStringLiteral("Send"), this);
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    auto* autzer = new QPushButton(QStringLiteral("Autzer"), this);
    auto* clear = new QPushButton(QStringLiteral("Clear List"), this);
    filterPos_ = new QCheckBox(QStringLiteral("Filter out  POS"), this);
    grid->addWidget(status_, 0, 0, 1, 2);
    grid->addWidget(position_, 0, 2, 1, 2);
    grid->addWidget(preHit, 1, 0);
    grid->addWidget(dfnprb, 1, 1);
    grid->addWidget(probe_, 1, 2);
    grid->addWidget(traffic_, 2, 0, 1, 4);
    grid->addWidget(sendText_, 3, 0, 1, 3);
    grid->addWidget(send, 3, 3);
    grid->addWidget(reset, 4, 0);
    grid->addWidget(autzer, 4, 1);
    grid->addWidget(clear, 4, 2);
    grid->addWidget(filterPos_, 4, 3);
    connect(preHit, &QPushButton::clicked, this, &VantrelCOMCtrl::PreHit_Click);
    connect(dfnprb, &QPushButton::clicked, this, &VantrelCOMCtrl::DFNPRB_Click);
    connect(send, &QPushButton::clicked, this, [this] {
        if (!sendText_->text().isEmpty()) SendStringToCMM(sendText_->text());
    });
    connect(reset, &QPushButton::clicked, this, &VantrelCOMCtrl::ResetCMM);
    connect(autzer, &QPushButton::clicked, this, [this] { SendStringToCMM(QStringLiteral("autzer")); });
    connect(clear, &QPushButton::clicked, traffic_, &QListWidget::clear);
}

bool VantrelCOMCtrl::viaTcp() const { return ActiveCom.compare(QLatin1String("TCP"), Qt::CaseInsensitive) == 0; }

bool VantrelCOMCtrl::IsConnected() const
{
    if (viaTcp())
        return tcp_ && tcp_->state() == QAbstractSocket::ConnectedState;
    return serial_ && serial_->isOpen();
}

void VantrelCOMCtrl::WaitSeconds(double seconds)
{
    VantrelWaitGuard guard(waitDepth_);
    QEventLoop loop;
    QTimer::singleShot(qMax(0, int(seconds * pauseScale_ * 1000)), &loop, &QEventLoop::quit);
    loop.exec();
}

void VantrelCOMCtrl::setStatus(const QString& text, const QString& colour)
{
    status_->setText(text);
    QPalette p = status_->palette();
    p.setColor(QPalette::Window, QColor(colour));
    status_->setPalette(p);
}

void VantrelCOMCtrl::showProbe() { probe_->setText(vantrelFixed4(prbDia_)); }

bool VantrelCOMCtrl::ConnectCMM(int timeOutSeconds)
{
    VantrelWaitGuard guard(waitDepth_);
    QLabel box;
    box.setWindowTitle(QStringLiteral("Connection to CMM - Vantrel Protocol"));
    box.setText(viaTcp() ? QStringLiteral("Connecting trough TCP/IP to IP:") + IPAddress + QStringLiteral(" host:") + Host
                       : QStringLiteral("Connecting trough Serial Line:") + ComPort);
    box.setMinimumWidth(320);
    box.show();
    const bool ok = viaTcp() ? connectTcp(timeOutSeconds) : connectSerial(timeOutSeconds);
    box.hide();
    if (!ok) {
        setStatus(QStringLiteral("Not connected!"), QStringLiteral("red"));
        return false;
    }
    if (ProtocolType == 1) {
        double d = 0;
        // A stored diameter of 0 or less is not taken: the operator is asked before a run.
        if (vantrelTypedNumber(platform::GetSetting(kVantrelApp, QStringLiteral("Defaults"), QStringLiteral("ProbeDiameter")), &d)
            && d > 0 && std::isfinite(d))
            prbDia_ = d;
        showProbe();
    } else {
        WaitSeconds(1);
        SendStringToCMM(QStringLiteral("show prbpin"));
    }
    setStatus(QStringLiteral("Connected!"), QStringLiteral("lime"));
    busy_ = false;
    pollTimer_->start(qMax(1, int(1000 * pauseScale_)));
    return true;
}

bool VantrelCOMCtrl::connectTcp(int timeOutSeconds)
{
    if (!tcp_) {
        tcp_ = new QTcpSocket(this);
        connect(tcp_, &QTcpSocket::readyRead, this, &VantrelCOMCtrl::readChannel);
    }
    tcp_->abort();
    pending_.clear();
    const quint16 port = quint16(Host.trimmed().toUInt());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(timeOutSeconds) * 1000) {
        tcp_->connectToHost(IPAddress.trimmed(), port);
        QEventLoop loop;
        QTimer tick;
        tick.setSingleShot(true);
        connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(tcp_, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        connect(tcp_, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        const qint64 started = clock.elapsed();
        tick.start(1000);
        loop.exec();
        if (tcp_->state() == QAbstractSocket::ConnectedState) {
            writeRaw(QByteArray("\x03\x02", 2));   // TCP does not wait for "READY"
            return true;
        }
        tcp_->abort();
        const qint64 rest = 1000 - (clock.elapsed() - started);   // one try a second
        if (rest > 0) {
            QEventLoop pause;
            QTimer::singleShot(int(rest), &pause, &QEventLoop::quit);
            pause.exec();
        }
    }
    platform::MsgBox(QStringLiteral("Connection Timeout (") + QString::number(timeOutSeconds) + QStringLiteral(")!"),
                     platform::vbCritical);
    return false;
}

bool VantrelCOMCtrl::connectSerial(int timeOutSeconds)
{
    if (!serial_) {
        serial_ = new QSerialPort(this);
        connect(serial_, &QSerialPort::readyRead, this, &VantrelCOMCtrl::readChannel);
    }
    serial_->close();
    pending_.clear();
    const QString device = vantrel::SerialDeviceName(ComPort);
    const QString portNumber = ComPort.right(1);
    serial_->setPortName(device);
    const bool plain = ProtocolType == 1;
    serial_->setBaudRate(plain ? Baud : 9600);
    serial_->setDataBits(QSerialPort::DataBits(plain ? Bits : 8));
    serial_->setStopBits(plain && StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
        QSerialPort::EvenParity, QSerialPort::MarkParity, QSerialPort::SpaceParity};
    serial_->setParity(plain && Parity >= 0 && Parity <= 4 ? parities[Parity] : QSerialPort::NoParity);
    // Protocol 0 uses software handshaking; the plain stream opens without it.
    serial_->setFlowControl(plain ? QSerialPort::NoFlowControl : QSerialPort::SoftwareControl);
    if (device.isEmpty() || !serial_->open(QIODevice::ReadWrite)) {
        platform::MsgBox(QStringLiteral("Error connecting to COM") + portNumber + QStringLiteral(" !"), platform::vbCritical);
        return false;
    }
    if (plain) return true;
    sawReady_ = false;
    QElapsedTimer clock;
    clock.start();
    while (!sawReady_) {
        if (clock.elapsed() >= qint64(timeOutSeconds) * 1000) {
            serial_->close();
            platform::MsgBox(QStringLiteral("Connection Timeout!"), platform::vbCritical);
            return false;
        }
        ResetCMM();
        if (!sawReady_) WaitSeconds(1);
    }
    return true;
}

void VantrelCOMCtrl::writeRaw(const QByteArray& bytes)
{
    if (viaTcp()) {
        if (tcp_ && tcp_->state() == QAbstractSocket::ConnectedState) tcp_->write(bytes);
    } else if (serial_ && serial_->isOpen()) {
        serial_->write(bytes);
    }
}

void VantrelCOMCtrl::addTraffic(const QString& text)
{
    if (filterPos_->isChecked() && text.contains(QLatin1String("POS "))) return;
    traffic_->addItem(text);
    if (traffic_->count() > 5000) delete traffic_->takeItem(0);   // the list stays bounded
    traffic_->scrollToBottom();
}

QStringList VantrelCOMCtrl::TrafficLines() const
{
    QStringList out;
    for (int n = 0; n < traffic_->count(); ++n) out << traffic_->item(n)->text();
    return out;
}

void VantrelCOMCtrl::SendStringToCMM(const QString& text)
{
    writeRaw(text.toLatin1() + "\r\n");
    addTraffic(text);
    const QString lower = text.trimmed().toLower();
    if (lower == QLatin1String("autzer") || lower == QLatin1String("scan")) busy_ = true;
    if (text.contains(QLatin1String("PRBPIN"), Qt::CaseInsensitive)) {
        prbpinExpected_ = 5;
        prbpinLines_.clear();
        if (!viaTcp()) WaitSeconds(1);
    }
}

void VantrelCOMCtrl::ResetCMM()
{
    if (viaTcp()) {
        writeRaw(QByteArray("\x03\x02", 2));
    } else {
        writeRaw(QByteArray("\x03", 1));
        WaitSeconds(1);
        writeRaw(QByteArray("\x02", 1));
    }
    busy_ = false;
}

void VantrelCOMCtrl::ExecScan(double& startX, double& startY, double& startZ, int scaPla, double& startI,
                              double& startJ, double& startK, double& pDirX, double& pDirY, double& pDirZ,
                              double vel, double dens)
{
    busy_ = true;
    vantrel::ScanRequest q;
    q.startX = startX; q.startY = startY; q.startZ = startZ;
    q.plane = scaPla;
    q.i = startI; q.j = startJ; q.k = startK;
    q.dirX = pDirX; q.dirY = pDirY; q.dirZ = pDirZ;
    q.vel = vel; q.dens = dens;
    const QStringList lines = vantrel::BuildScanCommands(q, prbDia_, preHit_);
    startX = q.startX; startY = q.startY; startZ = q.startZ;
    for (const QString& l : lines) SendStringToCMM(l);
    WaitSeconds(2);
    SendStringToCMM(QStringLiteral("SCAN"));
}

void VantrelCOMCtrl::DFNPRB_Click()
{
    bool cancelled = false;
    const QString typed = platform::InputBox(QStringLiteral("Probe Diameter?"), QStringLiteral("CMM Interface"),
                                             QLocale().toString(prbDia_), &cancelled);
    double d = 0;
    if (cancelled || !vantrelTypedNumber(typed, &d)) return;
    if (!(d > 0) || !std::isfinite(d)) {
        platform::MsgBox(QStringLiteral("The probe diameter must be a number above 0: ") + typed, platform::vbExclamation);
        return;
    }
    prbDia_ = d;
    showProbe();
    if (ProtocolType == 0) {
        // The parsed number goes with "."; a typed "3,5" would add a field to the command.
        SendStringToCMM(QStringLiteral("prbpin 0,0,-100,0,0,0,0,0,0,0,0,0,") + vantrel::CmmNumber(d) + QStringLiteral(",-1"));
        WaitSeconds(1);
        ResetCMM();
        SendStringToCMM(QStringLiteral("show prbpin"));
    } else {
        platform::SaveSetting(kVantrelApp, QStringLiteral("Defaults"), QStringLiteral("ProbeDiameter"), QLocale().toString(d));
    }
}

void VantrelCOMCtrl::PreHit_Click()
{
    bool cancelled = false;
    const QString typed = platform::InputBox(QStringLiteral("Pre-hit distance?"), QStringLiteral("CMM Interface"),
                                             QLocale().toString(preHit_), &cancelled);
    double d = 0;
    if (!cancelled && vantrelTypedNumber(typed, &d) && std::isfinite(d)) preHit_ = d;
}

void VantrelCOMCtrl::poll()
{
    if (!busy_ && IsConnected()) SendStringToCMM(QStringLiteral("getpos"));
}

void VantrelCOMCtrl::readChannel()
{
    QIODevice* dev = sender() == tcp_ ? static_cast<QIODevice*>(tcp_) : static_cast<QIODevice*>(serial_);
    if (!dev) return;
    pending_ += dev->readAll();
    for (;;) {
        int end = -1;
        for (int n = 0; n < pending_.size(); ++n)
            if (pending_[n] == '\r' || pending_[n] == '\n') { end = n; break; }
        if (end < 0) break;
        const QByteArray raw = pending_.left(end);
        pending_.remove(0, end + 1);
        if (raw.size() > kMaxLineLength) {   // the rest of a line already cut off as too long
            addTraffic(QString::fromLatin1(raw.left(80)) + QStringLiteral("... (dropped)"));
            continue;
        }
        QByteArray text;
        for (char c : raw) if (c != '\x02' && c != '\x03') text += c;   // reset echoes
        if (!text.trimmed().isEmpty()) handleLine(QString::fromLatin1(text));
    }
    if (pending_.size() > kMaxLineLength) {   // an endless line never grows without bound
        addTraffic(QString::fromLatin1(pending_.left(80)) + QStringLiteral("... (dropped)"));
        pending_.clear();
    }
}

void VantrelCOMCtrl::handleLine(const QString& line)
{
    addTraffic(line);
    if (line.contains(QLatin1String("READY"))) sawReady_ = true;
    const vantrel::ControllerLine cl = vantrel::ParseControllerLine(line, ProtocolType);
    switch (cl.kind) {
    case vantrel::LineKind::Point:
        emit PointArrived(cl.x, cl.y, cl.z, cl.r);
        return;
    case vantrel::LineKind::Pos:
        position_->setText(QStringLiteral("X:") + vantrelFixed4(cl.x) + QStringLiteral(" Y:") + vantrelFixed4(cl.y)
                           + QStringLiteral(" Z:") + vantrelFixed4(cl.z) + QStringLiteral(" R:") + vantrelFixed4(cl.r));
        emit PosArrived(cl.x, cl.y, cl.z, cl.r);
        return;
    case vantrel::LineKind::Interrupt:
        emit Interrupt();
        return;
    case vantrel::LineKind::Other:
        break;
    }
    // The probe reply starts with its "PRBPIN" line; answers still in flight before it are not part of it.
    if (prbpinExpected_ > 0 && (!prbpinLines_.isEmpty() || line.contains(QLatin1String("PRBPIN"), Qt::CaseInsensitive))) {
        prbpinLines_ << line.trimmed();
        if (--prbpinExpected_ == 0) {
            double d = 0;
            if (vantrel::ProbeDiameterFromReply(prbpinLines_, &d)) {
                prbDia_ = d;
                showProbe();
            } else {
                // The diameter stays as it was; the reply is named where the operator looks.
                addTraffic(QStringLiteral("Probe diameter refused (not a number above 0): ") + prbpinLines_.join(u' '));
                setStatus(QStringLiteral("Probe diameter refused!"), QStringLiteral("orange"));
            }
        }
    }
}
