#pragma once
// Fixture of the gear tests: a stand-in main window whose drawing is the document, message
// boxes answered and kept by a recorder, and the pages' entries as texts and list indexes.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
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
