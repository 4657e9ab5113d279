#pragma once
// Controller link control: talks to a measuring-machine controller over TCP or a serial line,
// shows its own panel (status, probe, traffic list) and raises the controller's reports as
// signals on the window thread. Waits run an event loop, so reports keep arriving meanwhile;
// IsWaiting() tells callers to ignore clicks during a connect or stop sequence.
//   VantrelCOMCtrl c; c.ActiveCom = "TCP"; c.IPAddress = "127.0.0.1"; c.Host = "2001";
//   if (c.ConnectCMM()) c.SendStringToCMM("getpos");
#include "VantrelLine.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QTcpSocket;
class QSerialPort;
class QLabel;
class QListWidget;
class QLineEdit;
class QCheckBox;
class QTimer;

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

    bool ConnectCMM(int timeOutSeconds = 10);
    void SendStringToCMM(const QString& text);
    void ResetCMM();
    void ExecScan(double& startX, double& startY, double& startZ, int scaPla, double& startI,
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

signals:
    void PointArrived(double X, double Y, double Z, double R);
    void PosArrived(double X, double Y, double Z, double R);
    void Interrupt();

private:
    void buildPanel();
    bool viaTcp() const;   // ActiveCom names the TCP channel (any case)
    bool connectTcp(int timeOutSeconds);
    bool connectSerial(int timeOutSeconds);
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
    double prbDia_ = 0, preHit_ = 0, pauseScale_ = 1.0;
};
