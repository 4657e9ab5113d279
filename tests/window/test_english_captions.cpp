// Every window of the program, shown with the English language table (the default language),
// shows English captions: the menu entries of the main window are walked on a document that
// holds an element of each kind, and the windows that open from other windows are opened
// directly. The Italian texts stay in the table's Italian column for the Italian language.
#include "WindowTest.h"
#include "ItalianCaptions.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/MacroRun.h"
#include "curveops/frmPointsOnCurve.h"
#include "document/frmMTCImport.h"
#include "gear/GearDataPage.h"
#include "generate/frmMirror.h"
#include "gear/frmGearManual.h"
#include "gear/modGear.h"
#include "macro/MacroSetup.h"
#include "macro/frmExpressionBuilder.h"
#include "macro/frmWaitMacro.h"
#include "measuring/DirectCM1.h"
#include "measuring/modMRD.h"
#include "measuring/probe/frmPRBMain.h"
#include "measuring/probe/frmPRBNew.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/sim/SimCore.h"
#include "reports/frmDefineReportTemplate.h"
#include "rotor/frmSCRCOMPMain.h"
#include "rotor/frmSCRCOMPNew.h"
#include "rotor/frmSCRCOMPPartData.h"
#include "rotor/frmSCRCOMPPrint.h"
#include "rotor/frmSCRCOMPSettings.h"
#include "window/MenuTable.h"
#include "window/frmSplash.h"
#include "window/frmWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTableWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>

namespace {

// The class of a window as its source names it (windows without Q_OBJECT included).
QString windowClassName(const QWidget* w)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    const QString out =
        status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(w->metaObject()->className());
    std::free(name);
    return out;
}

class EnglishCaptionsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The macro entries as the program has them, given back as found at the end.
        builderBefore_ = core::ExpressionBuilderEntry();
        macro::InstallMacroPlayer(*w);
        // A simulated measuring software, so the entries that talk to it open their windows.
        sim_ = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim_);
        modMRD::ResetLink();
        sim_->createProgram(QString(), QString());
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w.get() && t->isVisible())
                t->close();
        modMRD::ResetLink();
        meridel::SetInProcessServer(nullptr);
        core::setMacroRunner({});
        core::ExpressionBuilderEntry() = builderBefore_;
        WindowTest::TearDown();
    }

    // Runs `open`; each modal window that shows meanwhile is scanned and rejected, each new
    // top-level window still shown afterwards is scanned and closed.
    void openAndScan(const QString& via, const std::function<void()>& open)
    {
        QSet<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible())
                before << t;
        QList<QPointer<QWidget>> handled;
        QTimer catcher;
        catcher.setInterval(5);
        QObject::connect(&catcher, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            const bool again = handled.contains(m);
            if (!again) {
                handled << m;
                scan(m, via);
            }
            if (auto* d = qobject_cast<QDialog*>(m)) {
                if (again)
                    d->QDialog::done(QDialog::Rejected); // a window that refuses its Cancel
                else
                    d->reject();
            } else {
                m->close();
            }
        });
        catcher.start();
        open();
        catcher.stop();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.contains(t) && !handled.contains(t)) {
                scan(t, via);
                t->close();
            }
        QApplication::processEvents();
    }

    // Scans a window that stays open (its caller closes it).
    void scan(const QWidget* window, const QString& via)
    {
        const QString cls = windowClassName(window);
        scanned << cls;
        for (const QString& f : ItalianCaptionsIn(window))
            findings << cls + QStringLiteral(" (") + via + QStringLiteral(") ") + f;
    }

    // Shows a window built here; the scan closes it, and it goes with its closing.
    static void showBuilt(QWidget* window)
    {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }

    QSet<QString> scanned;
    QStringList findings;

private:
    std::shared_ptr<meridel::sim::SimCore> sim_;
    core::ExpressionBuilderFn builderBefore_;
};

} // namespace

// One walk over every window: the menu entries of the main window, then the windows that open
// from other windows. The failure lists window (and how it was opened), widget and text.
TEST_F(EnglishCaptionsTest, EveryWindowInEnglishShowsNoItalianCaption)
{
    ASSERT_EQ(core::AppSettings.Language, 1) << "the English table is the default";
    scan(w.get(), QStringLiteral("the program's start"));
    addCurve("CRV_1", {{0, 0, 0}, {10, 0, 0}, {20, 5, 0}, {30, 10, 0}, {40, 10, 0}});
    addElement("CIR_1", "CIR", 5, 5, 0, 10);
    addElement("LIN_1", "LIN", 0, 0, 0, 0);
    addElement("PNT_1", "PNT", 1, 1, 0);
    addElement("DIM_1", "DIM", 2, 2, 0);
    addElement("TXT_1", "TXT", 3, 3, 0);
    const auto makeCurrent = [this](const char* name) {
        w->RunEntry(QStringLiteral("mnuScreenWPlaneXY"));
        w->RunEntry(QStringLiteral("mnuScreenShAllele"), 6);
        w->ActiveName() = QLatin1String(name);
        w->List_UpDate();
    };

    // Entries that end the program, open file dialogs, open the browser, empty or change the
    // document at once (through the engine or an input box) or wait for a pick on the drawing to
    // place a dimension: none of them opens a window of ours.
    const QSet<QString> skipped{"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFileExit",
                                "mnuMRU", "mnuEditDelete", "mnuEditRename", "mnuEditCopy",
                                "mnuCurveInvertVectors", "mnuCurveInvertDevs", "mnuCurveInvertSequence",
                                "mnuCurveAutoSep", "mnuTransformInvertAxis", "mnuInfoA:1", "mnuImportDXF",
                                "mnuImportTVX", "mnuImportPRF", "mnuImportKestrinMEA", "mnuImportSpecialMTC",
                                "mnuImportSpecialDXF", "mnuImportSpecialPivora", "mnuFileExportPCL",
                                "mnuFileExportQDAS", "mnuFileExportFLR", "mnuFileExportXSTAT11", "mnuDimRad",
                                "mnuDimDia", "mnuDimAngAngMain", "mnuDimAngAngSec", "mnuDimFormForm",
                                "mnuDimFormFormMin", "mnuDimFormFormMax", "mnuDimFormFormMaxAbs", "mnuDimFormMean",
                                "mnuDimFormSigma", "mnuDimPerimeter"};
    // Entries whose window depends on the kind of the current element.
    const QSet<QString> perElement{"mnuEditObj"};
    for (const mainwindow::MenuEntryDef& e : mainwindow::MenuEntries()) {
        const QString name = QString::fromLatin1(e.name);
        const QString id = e.index < 0 ? name : name + QLatin1Char(':') + QString::number(e.index);
        if (QLatin1String(e.caption) == QLatin1String("-") || skipped.contains(id) || skipped.contains(name))
            continue;
        QAction* a = w->MenuEntry(name, e.index);
        if (!a || a->menu())
            continue;
        for (const char* current : {"CRV_1", "CIR_1", "LIN_1", "PNT_1", "DIM_1", "TXT_1"}) {
            makeCurrent(current);
            openAndScan(id + QLatin1Char(' ') + QLatin1String(current), [&] { w->RunEntry(name, e.index); });
            if (!perElement.contains(id))
                break;
        }
    }
    // The macro entries that serve a recording: its variables, shell command and print setup.
    makeCurrent("CRV_1");
    record();
    for (const char* entry :
         {"mnuFileMacroMessage", "mnuFileMacroVar", "mnuFileMacroVarReadFile", "mnuFileMacroPDF", "mnuFileMacroShell"})
        openAndScan(QLatin1String(entry) + QStringLiteral(" while recording"),
                    [&] { w->RunEntry(QLatin1String(entry)); });
    core::MacroRecordingFlag = false;
    w->MyMacro().reset();

    // The windows that open from other windows (or from a run) and the hidden entries.
    QString editName;
    frmSCRCOMPMain rotors(w.get());
    const struct {
        const char* via;
        std::function<void()> open;
    } others[] = {
        {"frmSCRCOMPMain New", [&] { frmSCRCOMPNew(editName, &rotors).exec(); }},
        {"frmSCRCOMPMain Print", [&] { frmSCRCOMPPrint(rotors).exec(); }},
        {"frmSCRCOMPMain part data", [&] { frmSCRCOMPPartData(rotors).exec(); }},
        {"frmSCRCOMPMain settings", [&] { frmSCRCOMPSettings(&rotors, rotors.DLS1.get()).exec(); }},
        {"probe configurations", [&] { frmPRBMain(w.get()).exec(); }},
        {"probe configuration editor", [&] { frmPRBNew(editName, w.get()).exec(); }},
        {"report template designer", [&] { frmDefineReportTemplate(w.get()).exec(); }},
        {"direct measuring before its load", [&] { showBuilt(new DirectCM1(w.get())); }},
        {"expression builder", [&] { frmExpressionBuilder(w.get()).exec(); }},
        {"macro wait", [&] { showBuilt(new frmWaitMacro(w.get())); }},
        {"splash", [&] { showBuilt(new frmSplash(w.get())); }},
        {"wait", [&] { showBuilt(new frmWait(w.get())); }},
        {"import of a milling path, after its file", [&] { frmMTCImport(w.get()).exec(); }},
        {"mirror (no entry opens it now)", [&] { frmMirror(w.get()).exec(); }},
        {"hidden entry mnuCurveGenerate", [&] { showBuilt(new curveops::frmPointsOnCurve(w.get())); }},
    };
    for (const auto& o : others) {
        makeCurrent("CRV_1");
        openAndScan(QLatin1String(o.via), o.open);
    }

    // The gear evaluation window's four pages, each brought into view, and its data grid filled.
    makeCurrent("CRV_1");
    frmGearManual* gearWindow = frmGearManual::Open(w.get());
    for (int page = 1; page <= 4; ++page) {
        gearWindow->JornToolBar1_ButtonClick(page);
        scan(gearWindow, QStringLiteral("gear page %1").arg(page));
    }
    modGear::GearFillGrid(GearData{}, *gearWindow->Page->MSFlexGrid1);
    scan(gearWindow, QStringLiteral("gear data grid"));
    gearWindow->close();

    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();

    // Every window class of the program was reached.
    const QStringList windows{
        "frmMain", "document::frmLoadAscii", "frmLoadXMLDimExp", "frmLoadRAB", "document::frmLoadXYOnly",
        "frmExportTVX", "frmExportDXF", "frmExportCSV", "frmExportG2", "frmLoadMRD", "frmExportMRD", "frmMacro",
        "frmInputVar", "frmLoadVars", "frmShell", "frmPrintSetup", "frmEditCRV", "frmEditCIR", "frmEditLIN",
        "frmEditPNT", "frmEditDIM", "frmEditTXT", "frmListCurves", "frmPartData", "frmPreferences", "frmAxisSetup",
        "frmView", "frmGenAxi", "frmGenCir", "frmGenPar", "frmGenGear", "frmGenRoder", "frmGenSpiral", "frmGenPNT",
        "frmINTPNT", "frmPerPnt", "frmFGEX2D", "frmMIDPNT", "frmBLDPNTE", "frmGenTeoCir", "frmBLDCIR1", "frmBLDCIR_L",
        "frmAutoCenter", "frmAutoCenterPattern", "frmGenLIN", "frmBLDLIN1", "frmBLDLIN", "frmParLin", "frmMidLine",
        "frmPerpLine", "frmTanPntCir", "frmTanCirCir", "frmAutoConstruct", "frmTXT", "frmDimPos", "frmDimDis",
        "frmDimAng", "frmDimAng2", "frmDimForm", "frmDimBF", "frmScreenMeasure", "frmCalcVectors", "frmRCOR2D",
        "frmACNO", "frmBFIT2D", "curveops::frmFilter", "frmMeanLine", "frmBladeEdgeThck", "frmBladeAssignTols",
        "frmBladeClean", "frmCurveCollect", "curveops::frmSLCPTS", "curveops::frmAssignTolBand", "frmSeparateOnTip",
        "curveops::frmAlign", "frmMirror1", "frmShift", "frmRotate", "frmShiftAndRotate", "frmScale", "frmRCORHelix",
        "frmADJCYL", "curveops::frmADJCON", "curveops::frmSortAngle", "curveops::frmGENPTS",
        "curveops::frmConvDevtoPoints", "frmPattern", "frmMeasureMRD", "DirectCM1", "frmSCRCOMPMain",
        "frmBladePathGen", "frmLinesPattern", "frmRunout", "frmPitch", "frmPitchLinear", "frmProfileEval",
        "frmBladeEval", "frmCamEval", "frmGearManual", "frmMRDUtils1", "frmMRDUtils2", "frmInfo", "frmSCRCOMPNew",
        "frmSCRCOMPPrint", "frmSCRCOMPPartData", "frmSCRCOMPSettings", "frmPRBMain", "frmPRBNew",
        "frmDefineReportTemplate", "frmExpressionBuilder", "frmWaitMacro", "frmSplash", "frmWait",
        "curveops::frmPointsOnCurve", "curveops::frmDeleteAll", "frmMTCImport", "frmMirror"};
    QStringList missed;
    for (const QString& c : windows)
        if (!scanned.contains(c))
            missed << c;
    EXPECT_TRUE(missed.isEmpty()) << "not reached: " << missed.join(QLatin1Char(' ')).toStdString() << "\nreached: "
                                  << QStringList(scanned.values()).join(QLatin1Char(' ')).toStdString();
}

// The Italian language (column 2 of the tables) still shows the Italian captions of the windows
// whose captions now come from the table.
TEST_F(EnglishCaptionsTest, TheItalianLanguageKeepsItsCaptions)
{
    core::AppSettings.Language = 2;
    w->StrLangMain();
    addCurve("CRV_1", {{0, 0, 0}, {10, 0, 0}, {20, 5, 0}});
    QStringList shown;
    const auto collect = [&shown](const QWidget* window) {
        for (const QLabel* l : window->findChildren<QLabel*>())
            shown << l->text();
        for (const QGroupBox* g : window->findChildren<QGroupBox*>())
            shown << g->title();
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            shown << b->text();
    };
    {
        DirectCM1 direct(w.get());
        direct.Form_Load();
        collect(&direct);
    }
    {
        frmSCRCOMPMain rotors(w.get());
        QString editName;
        frmSCRCOMPNew editor(editName, &rotors);
        collect(&editor);
    }
    {
        frmGearManual gearWindow;
        modGear::GearFillGrid(GearData{}, *gearWindow.Page->MSFlexGrid1);
        shown << gearWindow.Page->MSFlexGrid1->item(13, 0)->text();
    }
    for (const char* italian : {"Punti presi:", "Compensazione raggio tastatore", "Esegui", "Amp. errore Ang.",
                                "Amp. errore", "Spessore Sn"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(italian))) << italian;
    core::AppSettings.Language = 1;
    w->StrLangMain();
}
