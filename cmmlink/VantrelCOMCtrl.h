#pragma once
// Controller link control: talks to a measuring-machine controller over TCP or a serial line,
// shows its own panel (status, probe, traffic list) and raises the controller's reports as
// signals on the window thread. Waits run an event loop, so reports keep arriving meanwhile;
// IsWaiting() tells callers to ignore clicks during a connect or stop sequence.
//
// Waits on the controller (connecting and its first answer, the pause before a scan) look at
// the connection every 50 ms at the most; once they have lasted kWaitBoxAfterMs a box with
// Cancel shows (the rest of the program then takes no input). Cancel, a time-out or a dropped
// connection ends the wait and closes the channel, so a late answer is never read as the reply
// to a later command; the failure is told through the reporter and kept in LastFailure(). An
// open connection that drops later raises ConnectionLost. The 1 s pauses inside a reset or a
// probe exchange (WaitSeconds) are part of those commands: they keep the event loop running
// but offer no Cancel, since a reset cut after its first character would leave the
// controller halted.
//   VantrelCOMCtrl c; c.ActiveCom = "TCP"; c.IPAddress = "127.0.0.1"; c.Host = "2001";
//   if (c.ConnectCMM()) c.SendStringToCMM("getpos");
#include "VantrelLine.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTcpSocket;
class QSerialPort;
class QLabel;
class QListWidget;
class QLineEdit;
class QCheckBox;
class QTimer;
class QElapsedTimer;
class QEventLoop;

namespace platform {
class ProgressBox;
}

class VANTRELCOM_EXPORT VantrelCOMCtrl : public QWidget {
    Q_OBJECT
public:
    explicit VantrelCOMCtrl(QWidget* parent = nullptr);
    ~VantrelCOMCtrl() override;

    // Set before ConnectCMM.
    int ProtocolType = 0;          // 0 command protocol, 1 plain coordinate stream (serial)
    QString ActiveCom = QStringLiteral("TCP");   // "TCP" or "COM"
    QString ComPort = QStringLiteral("COM1");
    QString IPAddress = QStringLiteral("127.0.0.1");
    QString Host = QStringLiteral("2001");
    int Baud = 9600, Bits = 8, StopBits = 1, Parity = 0, FlowControl = 1;

    double PrbDia() const { return prbDia_; }
    double PreHit() const { return preHit_; }

    // Connects and, with ProtocolType 0, waits for the controller's first answer; all within
    // timeOutSeconds (the answer gets at least 1 s after "show prbpin") plus the 1 s pause.
    bool ConnectCMM(int timeOutSeconds = 10);
    void SendStringToCMM(const QString& text);
    void ResetCMM();
    // False when the scan was not started: Cancel or a dropped connection during the pause
    // before "SCAN" (nothing more is sent and the controller counts as idle).
    bool ExecScan(double& startX, double& startY, double& startZ, int scaPla, double& startI,
                  double& startJ, double& startK, double& pDirX, double& pDirY, double& pDirZ,
                  double vel, double dens);
    void DFNPRB_Click();
    void PreHit_Click();

    bool IsConnected() const;
    bool IsBusy() const { return busy_; }         // a scan or zeroing runs: no position poll
    bool IsWaiting() const { return waitDepth_ > 0; }
    QStringList TrafficLines() const;              // the traffic list, oldest first
    // Scales the fixed pauses (1 s, 2 s before "SCAN") and the 1 s position poll; tests shorten them.
    void setPauseScale(double scale) { pauseScale_ = scale; }
    // Waits `seconds` while processing events (reports keep arriving).
    void WaitSeconds(double seconds);

    static constexpr int kMaxLineLength = 4096;   // longer lines without an end are dropped
    static constexpr int kWaitBoxAfterMs = 250;    // a wait on the controller shows its box after this
    static constexpr int kWaitSliceMs = 50;        // and looks at the connection this often at the least

    // How the last connect, cancellable wait or open connection ended.
    enum class Outcome { Done, CouldNotConnect, NoAnswer, ControllerError, Lost, Cancelled };
    Outcome LastOutcome() const { return lastOutcome_; }
    QString LastFailure() const { return lastFailure_; }   // the message told; empty after Done

    // Where failures are told (text, message box style): a message box unless the host hands in
    // its own, which under a macro run sets the abort flag instead of blocking.
    using Reporter = std::function<void(const QString& text, int style)>;
    void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    // A reply line of the controller that reports an error: its first word begins with "ERR"
    // (any case: "ERR", "ERROR 12 ...").
    static bool IsErrorLine(const QString& line);

signals:
    void PointArrived(double X, double Y, double Z, double R);
    void PosArrived(double X, double Y, double Z, double R);
    void Interrupt();
    // An open connection dropped (the peer closed it, the line failed); `message` says so.
    void ConnectionLost(const QString& message);

private:
    void buildPanel();
    bool viaTcp() const;   // ActiveCom names the TCP channel (any case)
    // One wait of a cancellable sequence: runs the event loop until `done` holds, `untilMs` on
    // `clock` has passed (NoAnswer), the channel closed (Lost, when `needLink`) or the user
    // cancelled in `box` (Cancelled).
    Outcome waitFor(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 untilMs,
                    const std::function<bool()>& done, bool needLink);
    int pauseMs(double seconds) const;
    Outcome connectTcp(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 limitMs, int timeOutSeconds);
    Outcome connectSerial(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 limitMs, int timeOutSeconds);
    Outcome awaitFirstAnswer(platform::ProgressBox& box, const QElapsedTimer& clock, qint64 limitMs, int timeOutSeconds);
    void fail(Outcome outcome, const QString& message);   // keeps and tells the failure
    void dropLink();                                     // closes the channel, forgets what was half read
    void linkDropped(const QString& reason);             // the peer or the line closed an open connection
    QString lostText(const QString& reason) const;
    void wake();                                         // ends the wait slice running now
    void writeRaw(const QByteArray& bytes);
    void readChannel();
    void handleLine(const QString& line);
    void addTraffic(const QString& text);
    void setStatus(const QString& text, const QString& colour);
    void showProbe();
    void poll();

    QTcpSocket* tcp_ = nullptr;
    QSerialPort* serial_ = nullptr;
    QTimer* pollTimer_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* probe_ = nullptr;
    QLabel* position_ = nullptr;
    QListWidget* traffic_ = nullptr;
    QLineEdit* sendText_ = nullptr;
    QCheckBox* filterPos_ = nullptr;
    QByteArray pending_;
    QStringList prbpinLines_;
    int prbpinExpected_ = 0;
    bool sawReady_ = false;
    bool busy_ = false;
    int waitDepth_ = 0;
    bool linkUp_ = false;          // connected and announced: a drop raises ConnectionLost
    bool reached_ = false;         // the peer accepted the connection being made
    bool answered_ = false;        // a reply line arrived since the connect began
    QString errorLine_;            // the first error reply since the connect began
    QEventLoop* slice_ = nullptr;  // the wait slice running now
    Outcome lastOutcome_ = Outcome::Done;
    QString lastFailure_;
    Reporter reporter_;
    double prbDia_ = 0, preHit_ = 0, pauseScale_ = 1.0;
};
