// The controller settings are checked for the protocol and connection chosen: a baud rate of
// 41687 typed into the serial fields was kept and opened no line.
#include "measuring/ControllerSettings.h"

#include <gtest/gtest.h>

using measuring::CheckControllerSettings;
using measuring::ControllerField;

TEST(ControllerSettings, OnlyTheFieldsOfTheChosenLinkAreCheckedAndEachRefusalNamesItsField)
{
    const struct {
        const char* what;
        int protocol, connection;
        void (*change)(core::AppSettingsRecord&);
        ControllerField field;
    } cases[] = {
        {"the defaults over TCP", 0, 0, [](core::AppSettingsRecord&) {}, ControllerField::None},
        {"a plain serial line of 19200 8N2", 1, 1, [](core::AppSettingsRecord& s) { s.Baud = 19200; s.StopBits = 2; }, ControllerField::None},
        {"a device path", 1, 1, [](core::AppSettingsRecord& s) { s.ComPort = "/dev/ttyUSB0"; }, ControllerField::None},
        {"baud 41687 on the plain serial line", 1, 1, [](core::AppSettingsRecord& s) { s.Baud = 41687; }, ControllerField::Baud},
        {"baud 41687 left over TCP", 0, 0, [](core::AppSettingsRecord& s) { s.Baud = 41687; }, ControllerField::None},
        {"baud 41687 on the handshaking line (always 9600)", 0, 1, [](core::AppSettingsRecord& s) { s.Baud = 41687; }, ControllerField::None},
        {"9 data bits", 1, 1, [](core::AppSettingsRecord& s) { s.Bits = 9; }, ControllerField::Bits},
        {"3 stop bits", 1, 1, [](core::AppSettingsRecord& s) { s.StopBits = 3; }, ControllerField::StopBits},
        {"a port that names no device", 0, 1, [](core::AppSettingsRecord& s) { s.ComPort = "LPT1"; }, ControllerField::ComPort},
        {"port 0 over TCP", 0, 0, [](core::AppSettingsRecord& s) { s.HostPort = "0"; }, ControllerField::HostPort},
        {"port 70000 over TCP", 0, 0, [](core::AppSettingsRecord& s) { s.HostPort = "70000"; }, ControllerField::HostPort},
        {"no address over TCP", 0, 0, [](core::AppSettingsRecord& s) { s.IPAddress = " "; }, ControllerField::IPAddress},
    };
    for (const auto& c : cases) {
        core::AppSettingsRecord s;
        s.Protocol = c.protocol;
        s.ConnectionType = c.connection;
        c.change(s);
        const measuring::ControllerSettingsCheck r = CheckControllerSettings(s);
        EXPECT_EQ(r.field, c.field) << c.what << ": " << r.problem.toStdString();
        EXPECT_EQ(r.problem.isEmpty(), c.field == ControllerField::None) << c.what;
    }
    core::AppSettingsRecord s;
    s.Protocol = 1;
    s.Baud = 41687;
    EXPECT_TRUE(CheckControllerSettings(s).problem.contains("41687"));
}
