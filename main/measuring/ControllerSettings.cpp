#include "measuring/ControllerSettings.h"

#include "VantrelLine.h"

#include <algorithm>
#include <array>

namespace measuring {

bool IsStandardBaudRate(int baud)
{
    static constexpr std::array<int, 12> rates = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
    return std::find(rates.begin(), rates.end(), baud) != rates.end();
}

ControllerSettingsCheck CheckControllerSettings(const core::AppSettingsRecord& s)
{
    const auto problem = [](ControllerField f, const QString& text) { return ControllerSettingsCheck{f, text}; };
    const bool serial = s.Protocol == 1 || s.ConnectionType == 1;
    if (!serial) {
        const QString address = s.IPAddress.trimmed();
        if (address.isEmpty() || address.contains(QLatin1Char(' ')))
            return problem(ControllerField::IPAddress,
                           QStringLiteral("\"%1\" is not an address of the controller (IPAddress).").arg(s.IPAddress));
        bool ok = false;
        const int port = s.HostPort.trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return problem(ControllerField::HostPort,
                           QStringLiteral("\"%1\" is not a port from 1 to 65535 (Port).").arg(s.HostPort));
        return {};
    }
    if (vantrel::SerialDeviceName(s.ComPort).isEmpty())
        return problem(ControllerField::ComPort,
                       QStringLiteral("\"%1\" names no serial port (Com port: COM1, COM2, ... or a device path).")
                           .arg(s.ComPort));
    if (s.Protocol != 1)
        return {};
    if (!IsStandardBaudRate(s.Baud))
        return problem(ControllerField::Baud,
                       QStringLiteral("%1 is not a baud rate of a serial line (Baud Rate: 110 to 115200, such as "
                                      "9600 or 19200).")
                           .arg(s.Baud));
    if (s.Bits < 5 || s.Bits > 8)
        return problem(ControllerField::Bits, QStringLiteral("%1 data bits: a serial line has 5 to 8 (Data bits).").arg(s.Bits));
    if (s.StopBits != 1 && s.StopBits != 2)
        return problem(ControllerField::StopBits, QStringLiteral("%1 stop bits: a serial line has 1 or 2 (Stop bits).").arg(s.StopBits));
    if (s.Parity < 0 || s.Parity > 4)
        return problem(ControllerField::Parity, QStringLiteral("%1 is not a parity of a serial line (Parity).").arg(s.Parity));
    if (s.FlowControl < 0 || s.FlowControl > 3)
        return problem(ControllerField::FlowControl,
                       QStringLiteral("%1 is not a flow control of a serial line (Flow control).").arg(s.FlowControl));
    return {};
}

} // namespace measuring
