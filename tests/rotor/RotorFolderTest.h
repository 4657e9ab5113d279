#pragma once
// Fixture of the rotor window and editor tests: the program folder is the test's own folder,
// the user's rotor folder "SCRCOMP" is empty, and the settings are the defaults.
#include "ZolvaneTest.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"

#include <QDir>

class RotorFolderTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::ProgramFolder = workDir() + QStringLiteral("/");
        core::AppSettings = core::AppSettingsRecord::Defaults();
        QDir().mkpath(folder());
    }
    // The user's rotor folder (the data folder of this test).
    QString folder() const { return userDataDir() + QStringLiteral("SCRCOMP/"); }
};
