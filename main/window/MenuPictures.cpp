#include "window/MenuPictures.h"

#include "Jorn_Special_menu.h"
#include "window/MenuTable.h"
#include "window/ProgramIcons.h"

#include <QHash>
#include <QPainter>
#include <QString>

#include <cstring>
#include <span>

namespace mainwindow {
namespace {

// Entries without a picture ("name:index" for an array member).
constexpr const char* kWithoutPicture[] = {
    "mnuFileSaveAs", "mnuImportSpecialXYOnly", "mnuImportPRF", "mnuImportSpecial", "mnuImportKestrinMEA",
    "mnuImportSpecialMTC", "mnuImportSpecialDXF", "mnuImportSpecialPivora", "mnuImportSpecialXMLExpDim",
    "mnuImportSpecialRAB", "mnuFileExportCSV", "mnuFileExportG2", "mnuFileExportPCL", "mnuFileExportQDAS",
    "mnuFileExportFLR", "mnuFileExportXSTAT11", "mnuFilePrintA4L_INSP", "mnuFilePrintA4Q", "mnuFilePrintA4Q_S",
    "mnuFileMacroRec", "mnuFileMacroMessage", "mnuFileMacroVars", "mnuFileMacroVar", "mnuFileMacroVarReadFile",
    "mnuFileMacroPDF", "mnuFileMacroShell", "mnuMRU:0", "mnuScreenShAllele:6", "mnuScreenHideAllELE:6",
    "mnuScreenZoomCurrent", "mnuScreenSetAllDims", "mnuCurveGenSpecial", "mnuCurveGenSpecialInvolute",
    "mnuCurveGenSpecialISO606", "mnuCurveGenSpecialSprocketStraight", "mnuCurveGenSpecialRoder",
    "mnuCurveFenSpecialSpiral", "mnuDimFormFormMaxAbs", "mnuDimFormMean", "mnuDimBF", "mnuCurveGenerate",
    "mnuCurveAutoSep", "mnuMeridelUtils2", "mnuInfoA:0", "mnuInfoA:1",
};

// Pictures drawn on pure blue, which is their transparent colour.
constexpr const char* kBlueTransparent[] = {"mnuConstructPntLin", "mnuConstructSegLin", "mnuCurveInvertDevs"};

bool listed(const char* name, std::span<const char* const> list)
{
    for (const char* n : list)
        if (std::strcmp(n, name) == 0)
            return true;
    return false;
}

} // namespace

void FillMenuPictures(menorvix::Jorn_Special_menu& look)
{
    // The picture of each button, by the entry it runs (the first button wins).
    QHash<QString, int> buttonPicture;
    for (const ToolButtonDef& b : Toolbar1Buttons())
        buttonPicture.insert(QString::fromLatin1(b.runs), 100 + b.index);
    for (const ToolButtonDef& b : Toolbar2Buttons())
        if (!buttonPicture.contains(QString::fromLatin1(b.runs)))
            buttonPicture.insert(QString::fromLatin1(b.runs), 200 + b.index);

    const QColor white(255, 255, 255), blue(0, 0, 255);
    for (const MenuEntryDef& e : MenuEntries()) {
        if (e.level == 0 || std::strcmp(e.caption, "-") == 0)
            continue;
        const QString name = QString::fromLatin1(e.name);
        const QString id = e.index < 0 ? name : name + QLatin1Char(':') + QString::number(e.index);
        if (listed(id.toLatin1().constData(), kWithoutPicture))
            continue;
        // The first six members of the Show All and Hide All arrays show their element type's
        // tree picture and see through white; another entry shows the picture of the toolbar
        // button that runs it, and none when no button does.
        const bool whiteKey = (name == QLatin1String("mnuScreenShAllele") || name == QLatin1String("mnuScreenHideAllELE"))
                              && e.index >= 0 && e.index < 6;
        static constexpr int kTypePicture[6] = {1, 2, 3, 4, 5, 8}; // curves, points, lines, circles, dimensions, texts
        const auto button = buttonPicture.constFind(id);
        if (!whiteKey && button == buttonPicture.cend())
            continue;
        const QString key = QLatin1Char('#') + id;
        const QPixmap icon = whiteKey ? TreeIcon(kTypePicture[e.index]).pixmap(24, 24) : ToolbarIcon(*button).pixmap(24, 24);
        const bool blueKey = listed(e.name, kBlueTransparent);
        if (!whiteKey && !blueKey) {
            look.SetPicture(key, icon);
            continue;
        }
        // Laid on its key colour, which the look then lets through.
        const QColor keyColour = whiteKey ? white : blue;
        QPixmap picture(24, 24);
        picture.fill(keyColour);
        QPainter(&picture).drawPixmap(0, 0, icon);
        look.SetPicture(key, picture, keyColour);
    }
}

} // namespace mainwindow
