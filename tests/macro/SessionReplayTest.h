#pragma once
// Record, save, load, replay: a session is recorded through the dialogs of the real main window,
// the macro is saved as a ".crm" file, the store is emptied, the file is read back and played by
// the player with every replay function registered as the program registers them; the store
// must come out as the session left it (names, types, parameters and point rows).
//
// The inputs of a session are made in the session itself by the generation dialogs, so the
// replay starts from an empty store.
#include "MacroTest.h"
#include "ElementFields.h"

#include "core/ProgramValues.h"
#include "engine/EngineReport.h"
#include "generate/frmGenCir.h"
#include "generate/frmGenLIN.h"
#include "generate/frmGenPNT.h"
#include "generate/frmGenTeoCir.h"
#include "drawcontrol/DrawField.h"
#include "window/PickService.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

class SessionReplayTest : public ProgramCommandsTest {
protected:
    void SetUp() override
    {
        ProgramCommandsTest::SetUp();
        // The engine program next to the program, where the engine calls look for it.
        const QString engine = core::ProgramFolder + QStringLiteral("curve");
        ASSERT_TRUE(QFile::copy(programFile(QStringLiteral("curve")), engine));
        QFile::setPermissions(engine, QFile::permissions(engine) | QFile::ExeOwner);
        core::AppSettings.MacroRunIsVisible = 0;
    }
    void TearDown() override
    {
        core::MacroRecordingFlag = false;
        core::MacroRunningFlag = false;
        ProgramCommandsTest::TearDown();
    }

    // Records `session`, then replays the saved macro into an empty store and compares: once
    // hidden in the recording's locale, once visible under a comma locale. Returns the recorded
    // lines (for checks of what was written).
    QStringList expectSameStoreAfterReplay(const std::function<void()>& session)
    {
        record();
        session();
        core::MacroRecordingFlag = false;
        const QStringList lines = recorded();
        // A clicked position reaches the macro file with 15 significant digits.
        const auto snapshot = [this] { return everyField ? DocumentFields(d(), 15) : storeSnapshot(); };
        const QStringList expected = snapshot();
        EXPECT_FALSE(expected.isEmpty());
        const QString path = core::ProgramFolder + QStringLiteral("Macro/session.crm");
        EXPECT_TRUE(w->MyMacro()->SaveToFile(path));

        for (int visible : {0, 1}) {
            SCOPED_TRACE(visible ? "visible, de_DE" : "hidden");
            if (visible)
                useLocale(QStringLiteral("de_DE"));
            core::AppSettings.MacroRunIsVisible = visible;
            clearStore();
            core::MacroAbortFlag = false;
            clsMacro loaded;
            EXPECT_TRUE(loaded.LoadFromFile(path));
            const macro::RunReport report = play(loaded);
            EXPECT_FALSE(report.stopped) << report.StopText().toStdString();
            EXPECT_EQ(snapshot().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString())
                << "recorded:\n" << lines.join(QLatin1Char('\n')).toStdString();
        }
        useLocale(QStringLiteral("C"));
        core::AppSettings.MacroRunIsVisible = 0;
        return lines;
    }

    // Whether the replay must give every field of every element (ElementFields), not only the
    // geometry of storeSnapshot.
    bool everyField = false;

    // The commands of the recorded blocks in order, without the blocks of makeSessionInputs().
    static std::string sessionCommands(const QStringList& lines)
    {
        QStringList commands;
        for (const QString& line : lines) {
            const QString name = line.section(QLatin1Char(','), 0, 0);
            if (line.endsWith(QLatin1String(",End")) &&
                !QStringList{"CreateTheoPoint", "CreateTheoCir", "GenerateCircle"}.contains(name))
                commands << name;
        }
        return commands.join(QLatin1Char(' ')).toStdString();
    }

    // The focus leaves a field, as when the user moves on (some fields record their text then).
    static void leaveField(QWidget* field)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
    }
    // Clicks the drawing at each position in turn, each when the window's pick service waits.
    void clickDrawingWhenAsked(QList<QPoint> positions)
    {
        auto* timer = new QTimer(w.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, positions]() mutable {
            if (!static_cast<mainwindow::PickService&>(w->PickService()).waiting())
                return;
            QTest::mouseClick(d().drawField(), Qt::LeftButton, {}, positions.takeFirst());
            if (positions.isEmpty())
                timer->deleteLater();
        });
        timer->start();
    }
    static void chooseListEntry(QListWidget* list, const QString& name)
    {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.front());
    }
    static void selectOnlyEntries(QListWidget* list, const QStringList& names)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(names.contains(list->item(i)->text()));
    }

    // A nominal point through its dialog; each given field typed and left as the user does.
    void makeNominalPoint(const QString& name, const QString& x, const QString& y = {}, const QString& z = {})
    {
        frmGenPNT dlg;
        dlg.txtName->setText(name);
        for (auto [field, text] : {std::pair{dlg.txtX, x}, std::pair{dlg.txtY, y}, std::pair{dlg.txtZ, z}}) {
            if (text.isEmpty())
                continue;
            field->setText(text);
            leaveField(field);
        }
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
    }
    // A nominal line through (0, y) at an angle (degrees) through its dialog.
    void makeNominalLine(const QString& name, const QString& y, const QString& angle)
    {
        frmGenLIN dlg;
        dlg.txtName->setText(name);
        dlg.txtY->setText(y);
        dlg.txtAngle->setText(angle);
        leaveField(dlg.txtY);
        leaveField(dlg.txtAngle);
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
    }
    // A curve of `count` points on the circle of that radius around (0, 0), from 0 degrees to
    // `end` (the dialog's 360 when empty), through the circle generation dialog.
    void makeCircleCurve(const QString& name, const QString& radius, const QString& count, const QString& end = {})
    {
        frmGenCir dlg;
        dlg.Combo2->setEditText(name);
        dlg.txtR->setText(radius);
        leaveField(dlg.txtR);
        dlg.Combo5->setCurrentIndex(1);
        dlg.txtPD->setText(count);
        if (!end.isEmpty())
            dlg.txtEA->setText(end);
        ASSERT_TRUE(dlg.OKButton_Click_Macro());
        dlg.reject();
    }

    // The inputs most sessions work on, made through the generation dialogs: a nominal point
    // P (3, 4), a nominal circle CIR at (1, 2) of diameter 6, and a curve RING of 36 points on
    // the circle of radius 10 around (0, 0).
    void makeSessionInputs()
    {
        makeNominalPoint(QStringLiteral("P"), QStringLiteral("3"), QStringLiteral("4"));
        frmGenTeoCir dlg;
        dlg.txtName->setText(QStringLiteral("CIR"));
        dlg.txtX->setText(QStringLiteral("1"));
        dlg.txtY->setText(QStringLiteral("2"));
        dlg.txtD->setText(QStringLiteral("6"));
        leaveField(dlg.txtX);
        leaveField(dlg.txtY);
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
        makeCircleCurve(QStringLiteral("RING"), QStringLiteral("10"), QStringLiteral("36"), QStringLiteral("350"));
    }
};
