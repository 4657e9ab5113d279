// Test main: a QApplication on the offscreen platform with line edits that take their whole text
// (as the program has it), the C locale by default, and private settings, data, state and
// exchange folders for the whole process until a fixture gives its own.
#include <gtest/gtest.h>

#include "platform/textfields/WholeTextFields.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir processDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(processDir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(processDir.path() + QStringLiteral("/data")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(processDir.path() + QStringLiteral("/state")));
    qputenv("ZOLVANE_TEMP", QFile::encodeName(processDir.path() + QStringLiteral("/exchange")));
    QApplication app(argc, argv);
    platform::TakeWholeTexts(app); // as the program does
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
