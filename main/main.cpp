// Entry point of the main program.
#include "macro/MacroSetup.h"
#include "macro/ProgramCommands.h"
#include "measuring/MeridelWaitBox.h"
#include "platform/textfields/WholeTextFields.h"
#include "printing/PrintDialog.h"
#include "reports/TemplatePrint.h"
#include "reports/frmDefineReportTemplate.h"
#include "window/CommandLine.h"
#include "window/WindowPlacement.h"
#include "window/frmMain.h"
#include "window/modMain.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The usage needs no window (nor a display).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (mainwindow::AsksForUsage(arguments)) {
        std::fputs(mainwindow::CommandLineUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvane"));
    platform::TakeWholeTexts(app);
    const auto window = modMain::Main(QApplication::arguments().mid(1));
    if (!window)
        return 0;
    mainwindow::CentreWindowsOn(&*window);
    macro::InstallMacroPlayer(*window);
    measuring::InstallMeridelWaitBox();
    macro::RegisterProgramCommands(*window);
    window->Services.DefineReportTemplate = [w = &*window] {
        frmDefineReportTemplate designer(w);
        designer.exec();
        if (designer.PrintRequested())
            w->TemplatePrint() = true;
    };
    window->Services.PrintWithTemplate = [w = &*window](const QString& name) { reports::DrawP_T(*w, name); };
    window->EnableServiceEntries();
    // A print on the PDF printer that names no file asks the user for one.
    printing::InstallPdfFileChooser(&*window);
    return QApplication::exec();
}
