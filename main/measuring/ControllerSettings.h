#pragma once
// The controller settings checked for the protocol and connection chosen, before they are kept
// (preferences) and before a connection is tried (direct measuring): only the fields the chosen
// link uses are looked at, so a value left in a hidden field does not stop anything.
//   protocol 1 (plain serial stream): port, baud rate, data bits, stop bits, parity, flow control
//   protocol 0 over TCP (connection 0): address and port
//   protocol 0 over a serial line (connection 1, always 9600 8N1): port
#include "core/AppSettings.h"

#include <QString>

namespace measuring {

enum class ControllerField { None, IPAddress, HostPort, ComPort, Baud, Bits, StopBits, Parity, FlowControl };

struct ControllerSettingsCheck {
    ControllerField field = ControllerField::None;   // None: the settings can be used
    QString problem;                                 // names the field and the value
};

// The baud rates a serial controller line runs at.
bool IsStandardBaudRate(int baud);

ControllerSettingsCheck CheckControllerSettings(const core::AppSettingsRecord& s);

} // namespace measuring
