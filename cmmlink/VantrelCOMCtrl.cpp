#include "VantrelCOMCtrl.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/progress/ProgressBox.h"
#include "platform/settings/Settings.h"

#include <algorithm>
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

VantrelCOMCtrl::~VantrelCOMCtrl()
{
    // The channels go first, unheard: a socket closing in its destructor is no drop to announce.
    linkUp_ = false;
    slice_ = nullptr;
    for (QObject* channel : {static_cast<QObject*>(tcp_), static_cast<QObject*>(serial_)})
        if (channel) {
            channel->disconnect(this);
            delete channel;
        }
}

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

int VantrelCOMCtrl::pauseMs(double seconds) const { return qMax(0, int(seconds * pauseScale_ * 1000)); }

void VantrelCOMCtrl::wake()
{
    if (slice_) slice_->quit();
}

bool VantrelCOMCtrl::IsErrorLine(const QString& line)
{
    return line.trimmed().startsWith(QLatin1String("ERR"), Qt::CaseInsensitive);
}

QString VantrelCOMCtrl::lostText(const QString& reason) const
{
    return QStringLiteral("The connection to the controller was lost (") + reason + QStringLiteral(").");
}

void VantrelCOMCtrl::fail(Outcome outcome, const QString& message)
{
    lastOutcome_ = outcome;
    lastFailure_ = message;
    const int style = outcome == Outcome::Cancelled ? platform::vbInformation : platform::vbCritical;
    if (reporter_)
        reporter_(message, style);
    else
        platform::MsgBox(message, style);
}

void VantrelCOMCtrl::dropLink()
{
    linkUp_ = false;   // first: closing the socket below is no drop to announce
    pollTimer_->stop();
    if (tcp_) tcp_->abort();
    if (serial_ && serial_->isOpen()) serial_->close();
    pending_.clear();
    prbpinExpected_ = 0;
    prbpinLines_.clear();
    busy_ = false;
}

void VantrelCOMCtrl::linkDropped(const QString& reason)
{
    wake();
    if (!linkUp_) return;   // a wait in progress finds the closed channel itself
    dropLink();
    setStatus(QStringLiteral("Not connected!"), QStringLiteral("red"));
    lastOutcome_ = Outcome::Lost;
    lastFailure_ = lostText(reason);
    addTraffic(lastFailure_);
    emit ConnectionLost(lastFailure_);
}

VantrelCOMCtrl::Outcome VantrelCOMCtrl::waitFor(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 untilMs,
                                                const std::function<bool()>& done, bool needLink)
{
    for (;;) {
        if (done()) return Outcome::Done;
        if (needLink && !IsConnected()) return Outcome::Lost;
        const qint64 left = untilMs - clock.elapsed();
        if (left <= 0) return Outcome::NoAnswer;
        QEventLoop loop;
        QEventLoop* const outer = slice_;
        slice_ = &loop;
        QTimer::singleShot(int(std::min<qint64>(left, kWaitSliceMs)), &loop, &QEventLoop::quit);
        // Before the box shows, clicks wait for the end of the wait; then only its Cancel is reachable.
        loop.exec(box.showing() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        slice_ = outer;
        if (box.pump()) return Outcome::Cancelled;
    }
}

bool VantrelCOMCtrl::ConnectCMM(int timeOutSeconds)
{
    VantrelWaitGuard guard(waitDepth_);
    dropLink();
    lastOutcome_ = Outcome::Done;
    lastFailure_.clear();
    answered_ = false;
    errorLine_.clear();
    platform::ProgressBox box(viaTcp() ? QStringLiteral("Connecting trough TCP/IP to IP:") + IPAddress + QStringLiteral(" host:") + Host
                                       : QStringLiteral("Connecting trough Serial Line:") + ComPort,
                              QStringLiteral("Connection to CMM - Vantrel Protocol"), kWaitBoxAfterMs);
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = qint64(qMax(0, timeOutSeconds)) * 1000;
    Outcome outcome = viaTcp() ? connectTcp(box, clock, limit, timeOutSeconds) : connectSerial(box, clock, limit, timeOutSeconds);
    if (outcome == Outcome::Done && ProtocolType != 1) outcome = awaitFirstAnswer(box, clock, limit, timeOutSeconds);
    if (outcome != Outcome::Done) {
        dropLink();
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
    }
    setStatus(QStringLiteral("Connected!"), QStringLiteral("lime"));
    busy_ = false;
    linkUp_ = true;
    pollTimer_->start(qMax(1, int(1000 * pauseScale_)));
    return true;
}

VantrelCOMCtrl::Outcome VantrelCOMCtrl::connectTcp(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 limitMs,
                                                   int timeOutSeconds)
{
    if (!tcp_) {
        tcp_ = new QTcpSocket(this);
        connect(tcp_, &QTcpSocket::readyRead, this, &VantrelCOMCtrl::readChannel);
        connect(tcp_, &QTcpSocket::connected, this, [this] {
            reached_ = true;
            wake();
        });
        connect(tcp_, &QTcpSocket::errorOccurred, this, [this] {
            if (tcp_->state() != QAbstractSocket::ConnectedState) linkDropped(tcp_->errorString());
            else wake();
        });
        connect(tcp_, &QTcpSocket::disconnected, this, [this] { linkDropped(tcp_->errorString()); });
    }
    const quint16 port = quint16(Host.trimmed().toUInt());
    QString why = QStringLiteral("no connection was made");
    while (clock.elapsed() < limitMs) {
        const qint64 tryEnd = std::min(limitMs, clock.elapsed() + 1000);   // one try a second
        reached_ = false;
        tcp_->connectToHost(IPAddress.trimmed(), port);
        Outcome o = waitFor(box, clock, tryEnd, [this] {
            return tcp_->state() == QAbstractSocket::ConnectedState || tcp_->state() == QAbstractSocket::UnconnectedState;
        }, false);
        if (o == Outcome::Cancelled) break;
        if (tcp_->state() == QAbstractSocket::ConnectedState) {
            writeRaw(QByteArray("\x03\x02", 2));   // TCP does not wait for "READY"
            return Outcome::Done;
        }
        if (reached_) {   // accepted, then closed before a word was said
            fail(Outcome::Lost, lostText(tcp_->errorString()));
            return Outcome::Lost;
        }
        why = tcp_->state() == QAbstractSocket::UnconnectedState ? tcp_->errorString()
                                                                 : QStringLiteral("no connection within 1 s");
        tcp_->abort();
        o = waitFor(box, clock, tryEnd, [] { return false; }, false);
        if (o == Outcome::Cancelled) break;
    }
    if (box.cancelled()) {
        fail(Outcome::Cancelled, QStringLiteral("Connecting to the controller was cancelled."));
        return Outcome::Cancelled;
    }
    fail(Outcome::CouldNotConnect, QStringLiteral("Connection Timeout (") + QString::number(timeOutSeconds)
                                       + QStringLiteral(")!\nCould not connect to the controller at ") + IPAddress.trimmed()
                                       + u':' + Host.trimmed() + QStringLiteral(" (") + why + QStringLiteral(")."));
    return Outcome::CouldNotConnect;
}

VantrelCOMCtrl::Outcome VantrelCOMCtrl::connectSerial(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 limitMs,
                                                      int timeOutSeconds)
{
    if (!serial_) {
        serial_ = new QSerialPort(this);
        connect(serial_, &QSerialPort::readyRead, this, &VantrelCOMCtrl::readChannel);
        connect(serial_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            // A line that fails for good (the device went away) is a drop; others are passing.
            if (e == QSerialPort::ResourceError && serial_->isOpen()) {
                const QString why = serial_->errorString();
                serial_->close();
                linkDropped(why);
            }
        });
    }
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
        const QString why = device.isEmpty() ? QStringLiteral("no serial device is named ") + ComPort
                                             : device + QStringLiteral(": ") + serial_->errorString();
        fail(Outcome::CouldNotConnect, QStringLiteral("Error connecting to COM") + portNumber
                                           + QStringLiteral(" !\nCould not connect to the controller (") + why + QStringLiteral(")."));
        return Outcome::CouldNotConnect;
    }
    if (plain) return Outcome::Done;
    // The reset repeats (character 3, a pause, character 2) until "READY" comes back.
    sawReady_ = false;
    Outcome o = Outcome::Done;
    while (!sawReady_) {
        if (clock.elapsed() >= limitMs) {
            fail(Outcome::NoAnswer, QStringLiteral("Connection Timeout!\nThe controller did not answer in time (")
                                        + QString::number(timeOutSeconds) + QStringLiteral(" s)."));
            return Outcome::NoAnswer;
        }
        writeRaw(QByteArray("\x03", 1));
        o = waitFor(box, clock, clock.elapsed() + pauseMs(1), [] { return false; }, true);
        if (o != Outcome::NoAnswer) break;
        writeRaw(QByteArray("\x02", 1));
        o = waitFor(box, clock, clock.elapsed() + pauseMs(1), [this] { return sawReady_ || !errorLine_.isEmpty(); }, true);
        if (o != Outcome::NoAnswer && o != Outcome::Done) break;
        if (!errorLine_.isEmpty()) {
            fail(Outcome::ControllerError, QStringLiteral("The controller reported an error: ") + errorLine_);
            return Outcome::ControllerError;
        }
    }
    if (o == Outcome::Cancelled) {
        fail(Outcome::Cancelled, QStringLiteral("Connecting to the controller was cancelled."));
        return o;
    }
    if (o == Outcome::Lost) {
        fail(Outcome::Lost, lostText(serial_->errorString()));
        return o;
    }
    return Outcome::Done;
}

VantrelCOMCtrl::Outcome VantrelCOMCtrl::awaitFirstAnswer(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 limitMs,
                                                         int timeOutSeconds)
{
    const auto answered = [this] { return answered_ || !errorLine_.isEmpty(); };
    Outcome o = waitFor(box, clock, clock.elapsed() + pauseMs(1), [] { return false; }, true);
    if (o == Outcome::NoAnswer) {
        SendStringToCMM(QStringLiteral("show prbpin"));
        // A controller that took all the time to accept still gets a second for its answer.
        o = waitFor(box, clock, std::max(limitMs, clock.elapsed() + 1000), answered, true);
    }
    if (o == Outcome::Done && !errorLine_.isEmpty()) o = Outcome::ControllerError;
    switch (o) {
    case Outcome::Done:
        return o;
    case Outcome::ControllerError:
        fail(o, QStringLiteral("The controller reported an error: ") + errorLine_);
        return o;
    case Outcome::NoAnswer:
        fail(o, (viaTcp() ? QStringLiteral("Connection Timeout (") + QString::number(timeOutSeconds) + QStringLiteral(")!\n")
                          : QStringLiteral("Connection Timeout!\n"))
                    + QStringLiteral("The controller did not answer in time (") + QString::number(timeOutSeconds)
                    + QStringLiteral(" s)."));
        return o;
    case Outcome::Cancelled:
        fail(o, QStringLiteral("Connecting to the controller was cancelled."));
        return o;
    default:
        fail(Outcome::Lost, lostText(viaTcp() ? tcp_->errorString() : serial_->errorString()));
        return Outcome::Lost;
    }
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

bool VantrelCOMCtrl::ExecScan(double& startX, double& startY, double& startZ, int scaPla, double& startI,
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
    VantrelWaitGuard guard(waitDepth_);
    platform::ProgressBox box(QStringLiteral("Starting the scan..."), QStringLiteral("CMM Interface"), kWaitBoxAfterMs);
    QElapsedTimer clock;
    clock.start();
    const Outcome o = waitFor(box, clock, pauseMs(2), [] { return false; }, true);
    if (o == Outcome::Cancelled || o == Outcome::Lost) {
        busy_ = false;   // "SCAN" is not sent: the controller does not move
        if (o == Outcome::Cancelled) fail(o, QStringLiteral("The scan was cancelled before it started."));
        return false;    // a drop has been told through ConnectionLost
    }
    SendStringToCMM(QStringLiteral("SCAN"));
    return true;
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
    wake();
    if (pending_.size() > kMaxLineLength) {   // an endless line never grows without bound
        addTraffic(QString::fromLatin1(pending_.left(80)) + QStringLiteral("... (dropped)"));
        pending_.clear();
    }
}

void VantrelCOMCtrl::handleLine(const QString& line)
{
    addTraffic(line);
    if (IsErrorLine(line)) {
        if (errorLine_.isEmpty()) errorLine_ = line.trimmed();
    } else {
        answered_ = true;
    }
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
