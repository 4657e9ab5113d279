#pragma once
// Fixture of the gear tests: a stand-in main window whose drawing is the document, message
// boxes answered and kept by a recorder, and the pages' entries as texts and list indexes.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/ElementStore.h"
#include "gear/modGear.h"
#include "platform/lexlang/CsvTable.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>

#include <cmath>

class GearTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::AppSettings = core::AppSettingsRecord::Defaults();
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    // The stand-in window answers from the program's language table, column 1 English,
    // 2 Italian.
    void useProgramLanguage(int column)
    {
        QFile f(programFile(QStringLiteral("c1.csv")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        main.texts.clear();
        for (const QStringList& row : platform::parseSemicolonTable(QString::fromUtf8(f.readAll())))
            if (row.size() > column && !row[column].isEmpty())
                main.texts.insert(row[0], row[column]);
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
};

// The page as the gear windows first show it, in the order of modGear::GearText: external,
// "Modulo mn", "Diritto", "Tip Diam.", "Root Diam.", "X"; Z 26, Mn 5, alpha 20, Da 141.8,
// Df 122.2, X 0.
inline modGear::GearTexts GearSpurTexts()
{
    return {"26", "5", "20", "0", "0", "141.8", "122.2", "1", "0"};
}
inline modGear::GearLists GearSpurLists() { return {0, 0, 0, 0, 0, 0}; }

// Polar angle in radians of (x, y).
inline double GearPolarAngle(double x, double y) { return std::atan2(y, x); }
// The involute function of an angle in radians.
inline double GearInv(double a) { return std::tan(a) - a; }

// An evaluated measurement of `flank` with slope factor e and form f, as the evaluations keep it:
// 21 points, x a deviation, y from 10 to 11.9.
inline void GearMeasurement(plotwerk::ElementStore& s, const QString& name, const QString& flank, double e, double f)
{
    s.InitPSeq();
    for (int i = 0; i <= 20; ++i)
        s.LoadLine(0.002 * std::sin(i * 0.3), 10 + 0.095 * i, 0, 1, 0, 0, 0, 0, 0);
    s.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    s.SetBoolProp(QStringLiteral("Visible"), true);
    s.SetStringProp(QStringLiteral("Rif1"), flank);
    s.SetDoubleProp(QStringLiteral("E"), e);
    s.SetDoubleProp(QStringLiteral("F"), f);
    s.SavePseq(name);
}
