#include "rotor/frmSCRCOMPPrint.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "printing/PrintRoute.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "engine/EngineReport.h"
#include "export/ResultFileSupport.h"
#include "common/geometry/DegMath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorFolder.h"
#include "rotor/frmSCRCOMPMain.h"
#include "rotor/frmSCRCOMPPartData.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct RotorReportFrame {
    const char* name;
    double a, b, w, h;   // screen: centre x, centre y, width, height as shares; paper: x, y, w, h in mm
};

constexpr RotorReportFrame kRotorScreenFrames[] = {
    {"Profile", 0.428, 0.77, 0.6666, 0.377}, {"Lead1", 0.428, 0.524, 0.6666, 0.109},
    {"Lead2", 0.428, 0.409, 0.6666, 0.109},  {"Pitch1", 0.428, 0.294, 0.6666, 0.109},
    {"Pitch2", 0.428, 0.179, 0.6666, 0.109}, {"ProfileD", 0.86, 0.77, 0.19, 0.377},
    {"Lead1D", 0.86, 0.524, 0.19, 0.109},    {"Lead2D", 0.86, 0.409, 0.19, 0.109},
    {"Pitch1D", 0.86, 0.294, 0.19, 0.109},   {"Pitch2D", 0.86, 0.179, 0.19, 0.109},
    {"Table", 0.523, 0.07, 0.855, 0.1},
};

constexpr RotorReportFrame kRotorPaperFrames[] = {
    {"Profile", 20, 175, 140.5, 112},   {"Lead1", 20, 142.5, 140.5, 32.5},  {"Lead2", 20, 110, 140.5, 32.5},
    {"Pitch1", 20, 77.5, 140.5, 32.5},  {"Pitch2", 20, 45, 140.5, 32.5},    {"ProfileD", 160.5, 175, 40, 112},
    {"Lead1D", 160.5, 142.5, 40, 32.5}, {"Lead2D", 160.5, 110, 40, 32.5},   {"Pitch1D", 160.5, 77.5, 40, 32.5},
    {"Pitch2D", 160.5, 45, 40, 32.5},   {"Table", 20, 10, 180.5, 35},
};

} // namespace

frmSCRCOMPPrint::frmSCRCOMPPrint(frmSCRCOMPMain& owner) : QDialog(&owner), owner_(owner)
{
    setWindowTitle(QStringLiteral("Pre-view SCRCOMP Report"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* bar = new QMenuBar(this);
    QMenu* mnuFile = bar->addMenu(owner.RotorText("PM01", "File"));
    mnuFilePrint = mnuFile->addAction(owner.RotorText("PM02", "Stampa"));
    mnuFilePartData = mnuFile->addAction(owner.RotorText("PM03", "Dati particolare"));
    mnuFile->addSeparator();
    mnuFileSavemeas = mnuFile->addAction(owner.RotorText("PM04", "Salva misurazione"));
    mnuFileRecallMeas = mnuFile->addAction(owner.RotorText("PM05", "Richiama misurazione"));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(owner.RotorText("PM06", "Esci"));
    connect(mnuFilePrint, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
    connect(mnuFilePartData, &QAction::triggered, this, [this] { mnuFilePartData_Click(); });
    connect(mnuFileSavemeas, &QAction::triggered, this, [this] { mnuFileSavemeas_Click(); });
    connect(mnuFileRecallMeas, &QAction::triggered, this, [this] { mnuFileRecallMeas_Click(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });

    // An A4 portrait sheet, 0.9 of the screen high, centred.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 1024);
    const int height = static_cast<int>(0.9 * screen.height());
    const int width = static_cast<int>(210.0 / 297.0 * height);
    setFixedSize(width, height);
    move(screen.x() + (screen.width() - width) / 2, screen.y() + (screen.height() - height) / 2);
    Draw2D1 = new plotwerk::Draw2D(this);
    const int drawHeight = static_cast<int>(0.93 * height);
    Draw2D1->setFixedSize(static_cast<int>(210.0 / 297.0 * drawHeight), drawHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(Draw2D1, 0, Qt::AlignLeft | Qt::AlignTop);

    plotwerk::Draw2D& d = *Draw2D1;
    d.SetDev(QStringLiteral("TT"));
    d.SetBgrC(16777215);
    d.DFNPDF1(QStringLiteral("Profile"), 0.3, 0.6, 0.5, 0.5);
    d.USEPDF(QStringLiteral("Profile"));
    d.SETPSC1(-100.0, 100.0, -100.0, 100.0);
    const QListWidgetItem* item = owner.File1->currentItem();
    rotorName_ = item ? item->text() : QString();
    if (!rotorName_.isEmpty())
        ReportRotor.LoadSCRCOMP((owner.RotorFolderPath() + rotorName_).toStdString());
    PitchSplitDone = false;
}

frmSCRCOMPPrint::~frmSCRCOMPPrint() = default;

void frmSCRCOMPPrint::DrawReport(bool OnScreen)
{
    Figures = rotor::DrawRotorReport(*Draw2D1, ReportRotor, PitchSplitDone, OnScreen);
}

void frmSCRCOMPPrint::DrawP()
{
    plotwerk::Draw2D& d = *Draw2D1;
    d.CLSDRAW();
    d.SetDev(QStringLiteral("TT"));
    d.DrawProp();
    for (const RotorReportFrame& f : kRotorScreenFrames) d.DFNPDF1(QLatin1String(f.name), f.a, f.b, f.w, f.h);
    d.USEPDF(QStringLiteral("Table"));
    d.DRAWBORDER();
    DrawReport(true);
    d.update();
}

bool frmSCRCOMPPrint::PrintReport()
{
    plotwerk::Draw2D& d = *Draw2D1;
    d.SetDev(core::CurrentPrinterName.isEmpty() ? d.printerDevice().deviceName() : core::CurrentPrinterName);
    d.PrinterOrientation(1);
    d.PrinterScaleMode(6);
    for (const RotorReportFrame& f : kRotorPaperFrames) d.DFNPDF(QLatin1String(f.name), f.a, f.b, f.w, f.h);
    d.USEPDF(QStringLiteral("Table"));
    d.DRAWBORDER();
    DrawReport(false);
    d.DFNPDF(QStringLiteral("ImagePDF"), 22, 12, 30, 30);
    d.USEPDF(QStringLiteral("ImagePDF"));
    d.SETPSC(0, 30, 0, 30);
    const QString logo = core::AppSettings.UserLogo.isEmpty() ? core::ProgramFolder + QStringLiteral("logo.bmp")
                                                              : core::AppSettings.UserLogo;
    // A missing logo is said; the page is printed without it.
    if (!QFileInfo(logo).isFile() && !core::MacroRunningFlag)
        platform::MsgBox(QStringLiteral("Image file ") + logo + QStringLiteral(" not found!"), platform::vbExclamation);
    d.DRAWPICTURE(logo, -1, -1, 30, 30, false);
    DrawProfilePicture(ReportRotor.LeadsNumber);
    const bool sent = d.PrinterEndDoc();
    if (!sent) {
        d.SetDev(QStringLiteral("TT"));
        engine::ReportFailure(QStringLiteral("The page could not be printed: ") + d.printerDevice().errorString());
    }
    return sent;
}

void frmSCRCOMPPrint::DrawProfilePicture(int LobeCount)
{
    plotwerk::Draw2D& d = *Draw2D1;
    d.DFNPDF(QStringLiteral("Pic"), 165, 12, 32, 32);
    d.USEPDF(QStringLiteral("Pic"));
    if (!d.LoadPseqName(rotor::kRotorNominalName))
        return;
    const double R = d.FindExtRad(QStringLiteral("XY"), QStringLiteral("MAX"));
    if (!(R > 0))
        return;
    d.SETPSC1(-R, R, -R, R);
    rotor::DrawRotorLobes(d, rotor::kRotorNominalName, LobeCount);
    d.DRAWPNT(0, 0, QStringLiteral("+"));
    // The labels of the centring points, a fifth of the first one's radius out along the normal.
    d.LoadPseqName(rotor::kRotorNominalName);
    const int n = d.CountLines();
    const long long p1 = static_cast<long long>(numtext::RoundHalfEven(ReportRotor.Cen1));
    const long long p2 = static_cast<long long>(numtext::RoundHalfEven(ReportRotor.Cen2));
    if (p1 < 1 || p1 > n)
        return;
    const auto at = [&d](long long i, const char* field) { return d.GetValueFromLine(static_cast<int>(i), QLatin1String(field)); };
    const double off = 0.2 * geom::Hypot2(at(p1, "x"), at(p1, "y"));
    // A label kept inside the picture (a tenth of it from the edge), never past it onto the table.
    const auto inside = [R](double v) { return std::clamp(v, -0.9 * R, 0.9 * R); };
    d.CharProp(QStringLiteral("Arial"), 9, true, false);
    d.DRAWSTR(inside(at(p1, "x") + off * at(p1, "i")), inside(at(p1, "y") + off * at(p1, "j")), QStringLiteral("1"),
              QStringLiteral("center"), QStringLiteral("center"));
    if (p2 >= 1 && p2 <= n)
        d.DRAWSTR(inside(at(p2, "x") + off * at(p2, "i")), inside(at(p2, "y") + off * at(p2, "j")),
                  QStringLiteral("2"), QStringLiteral("center"), QStringLiteral("center"));
}

void frmSCRCOMPPrint::mnuFilePrint_Click()
{
    printing::PrintAsAsked(this, !core::MacroRunningFlag, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool sent = PrintReport();
        QApplication::restoreOverrideCursor();
        return sent;
    });
}

void frmSCRCOMPPrint::mnuFilePartData_Click()
{
    frmSCRCOMPPartData dlg(owner_);
    dlg.exec();
    DrawP();
}

bool frmSCRCOMPPrint::SaveMeasurement(const QString& path)
{
    const QString results = rotor::RotorResultsPath(owner_.RotorFolderPath(), rotorName_);
    QByteArray content;
    QString error;
    if (!exports::ReadWholeFile(results, &content, &error) || !exports::WriteWholeFile(path, content, &error)) {
        engine::ReportFailure(error, platform::vbExclamation);
        return false;
    }
    return true;
}

void frmSCRCOMPPrint::mnuFileSavemeas_Click()
{
    document::CommonDialog cd;
    cd.InitDir = owner_.RotorFolderPath();
    cd.Filter = QStringLiteral("Measurement (*.crv)|*.crv");
    cd.FileName = rotorName_ + QStringLiteral("_");
    if (cd.ShowSave(this))
        SaveMeasurement(cd.FileName);
}

bool frmSCRCOMPPrint::RecallMeasurement(const QString& path)
{
    QString why;
    bool ok = owner_.LoadRotorResults(path, &why);
    if (ok) {
        PitchSplitDone = false;
        ok = owner_.SCRCOMPEvaProTR(rotorName_, QStringLiteral("SCR_PRO_TR$M"), 0)
             && (ReportRotor.MeaLead != 1 || owner_.SCRCOMPEvaLead(rotorName_, QStringLiteral("S1$M"), QStringLiteral("S2$M")));
        if (ok)
            owner_.SCRCOMPEvaPitch(rotorName_, QStringLiteral("PITCH"));
        why = owner_.EvaluationFailure;
    }
    if (!ok) {
        engine::ReportFailure(QStringLiteral("The measurement %1 could not be evaluated: %2").arg(path, why),
                              platform::vbCritical);
        return false;
    }
    DrawP();
    return true;
}

void frmSCRCOMPPrint::mnuFileRecallMeas_Click()
{
    document::CommonDialog cd;
    cd.InitDir = owner_.RotorFolderPath();
    cd.Filter = QStringLiteral("Measurement (*.crv)|*.crv");
    if (cd.ShowOpen(this))
        RecallMeasurement(cd.FileName);
}

void frmSCRCOMPPrint::mnuFileExit_Click() { reject(); }
