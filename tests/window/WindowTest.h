#pragma once
// The main window opened offscreen on the program's own language table, with message boxes
// answered by a recorder and a macro being recorded into MyMacro on request. Elements are
// added straight into the document's store.
#include "ZolvaneTest.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/RecordingDevice.h"
#include "platform/msgbox/MsgBox.h"
#include "window/frmMain.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <array>

#include <initializer_list>
#include <memory>
#include <utility>

class WindowTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::ProgramFolder = programFile(QString());
        core::AppSettings = core::AppSettingsRecord::Defaults();
        recorder = std::make_unique<platform::MsgBoxRecorder>(platform::vbYes);
        w = std::make_unique<frmMain>();
        w->CommandLineWaitMs = 0;
        w->Form_Load(false);
        w->Timer1->stop(); // tests run the command line themselves
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    void TearDown() override
    {
        w.reset();
        recorder.reset();
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    plotwerk::Draw2D& d() { return w->Draw2D1(); }

    // A visible curve through the points (x, y, z), each with deviation dev.
    void addCurve(const QString& name, std::initializer_list<std::array<double, 3>> points, double dev = 0)
    {
        d().InitPSeq();
        for (const auto& p : points)
            d().LoadLine(p[0], p[1], p[2], 0, 0, 0, dev, 0, 0);
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SavePseq(name);
    }

    // A visible element of another type with its position and parameter A.
    void addElement(const QString& name, const QString& type, double x, double y, double z = 0, double a = 0)
    {
        d().InitPSeq();
        d().SetStringProp("EleType", type);
        d().SetDoubleProp("X", x);
        d().SetDoubleProp("Y", y);
        d().SetDoubleProp("Z", z);
        d().SetDoubleProp("A", a);
        d().SetBoolProp("Visible", true);
        d().SavePseq(name);
    }

    // The element names of the document in store order.
    QStringList names()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i)
            out << d().PeekPseq(i)->PSeqName;
        return out;
    }

    // The stored element of that name, read without making it current.
    const plotwerk::PSeq& element(const QString& name)
    {
        for (int i = 1; i <= d().CountPSeq(); ++i)
            if (d().PeekPseq(i)->PSeqName == name)
                return *d().PeekPseq(i);
        static const plotwerk::PSeq none;
        ADD_FAILURE() << "no element " << name.toStdString();
        return none;
    }

    // Starts recording into a new macro.
    clsMacro& record()
    {
        w->MyMacro() = std::make_unique<clsMacro>();
        core::MacroRecordingFlag = true;
        return *w->MyMacro();
    }

    // The recorded lines, one text per line.
    QStringList recorded() const
    {
        return w->MyMacro() ? w->MyMacro()->CmdBufr.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList();
    }

    // A program folder whose language table is the program's with a second language, "Italiano",
    // that has a text for the given rows ("KEY;English" -> "Italian") and none for the others.
    QString folderWithSecondLanguage(std::initializer_list<std::pair<QByteArray, QByteArray>> rows)
    {
        QFile table(programFile("c1.csv"));
        if (!table.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "no language table in the program folder";
        QByteArray text = table.readAll();
        text.replace("KEY;English\r\n", "KEY;English;Italiano\r\n");
        for (const auto& [row, italian] : rows)
            text.replace(row + "\r\n", row + ';' + italian + "\r\n");
        return writeFile("program/c1.csv", text).chopped(6);
    }

    std::unique_ptr<platform::MsgBoxRecorder> recorder;
    std::unique_ptr<frmMain> w;
};

// The same with a recorder as the drawing's screen: a square field of 2000 x 2000 units, so the
// base window of the drawing is 100 x 100.
class RecordedWindowTest : public WindowTest {
protected:
    using Kind = plotwerk::DeviceRecord::Kind;

    void SetUp() override
    {
        WindowTest::SetUp();
        screen.setExtent(2000, 2000, 2000, 2000);
        d().setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
    }
    void TearDown() override
    {
        d().setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
        WindowTest::TearDown();
    }

    plotwerk::RecordingDevice screen;
};
