#pragma once
// Fixture of the rotor window and editor tests: the program folder is the test's own folder,
// with an empty rotor folder "SCRCOMP" and the default settings.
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
    QString folder() const { return workDir() + QStringLiteral("/SCRCOMP/"); }
};
