// The rotor window's evaluation run and its evaluations (the workers are in RotorEvaluation.h).
#include "rotor/frmSCRCOMPMain.h"

#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/DocumentReader.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorFolder.h"
#include "rotor/RotorRunFrame.h"
#include "rotor/frmSCRCOMPPrint.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTime>

#include <exception>

namespace {

constexpr const char* kRotorEvaluationError =
    "Error occured during the evaluation. Check theoretical, measured and probe diameter data!";

bool rotorIsScanName(const QString& name)
{
    static const QStringList fixed{QStringLiteral("S1$M"), QStringLiteral("S2$M"), QStringLiteral("PITCH")};
    return fixed.contains(name)
           || (name.startsWith(QLatin1String("SCR_PRO_TR")) && name.endsWith(QLatin1String("$M")));
}

} // namespace

void frmSCRCOMPMain::AppendLog(const QString& text, bool first)
{
    const QString line = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + text;
    if (first)
        txtLog->setPlainText(line);
    else
        txtLog->appendPlainText(line);
    txtLog->repaint();
}

frmSCRCOMPPrint& frmSCRCOMPMain::reportWindow()
{
    if (!Report)
        Report = std::make_unique<frmSCRCOMPPrint>(*this);
    return *Report;
}

bool frmSCRCOMPMain::reloadRotorAndProbe(const QString& rotorName)
{
    rotor::clsSCRCOMP loaded;
    std::string error;
    if (!loaded.LoadSCRCOMP((folder_ + rotorName).toStdString(), &error)) {
        EvaluationFailure = QString::fromStdString(error);
        return false;
    }
    Scrcomp = loaded;
    if (!ProbeConfiguration)
        ProbeConfiguration = std::make_unique<clsPRBCFG>();
    const QString probe = probe::ConfigurationPath(QString::fromStdString(Scrcomp.ProbeCFG));
    if (!ProbeConfiguration->Load(probe) || ProbeConfiguration->CountTips() < 1) {
        EvaluationFailure = QStringLiteral("Probe file ") + probe + QStringLiteral(" not found!");
        return false;
    }
    return true;
}

namespace {

rotor::RotorEvalInput rotorEvalInput(frmSCRCOMPMain& w, frmSCRCOMPPrint& report)
{
    rotor::RotorEvalInput in;
    in.rotor = w.Scrcomp;
    in.probeDiameter = w.ProbeConfiguration->GetTipPropByN(1, QStringLiteral("d")).toDouble();
    in.report = report.Draw2D1;
    in.log = [&w](const QString& text) { w.AppendLog(text); };
    in.filterProfile = core::AppSettings.FilterProfile;
    in.filterLead = core::AppSettings.FilterLead;
    in.findNoms = core::AppSettings.FindNoms;
    return in;
}

} // namespace

bool frmSCRCOMPMain::SCRCOMPEvaProTR(const QString& Rotor, const QString& ProfName, double NomAngOffset)
{
    if (!reloadRotorAndProbe(Rotor))
        return false;
    EvaluationFailure = rotor::EvaluateRotorProfile(rotorEvalInput(*this, reportWindow()), ProfName, NomAngOffset);
    return EvaluationFailure.isEmpty();
}

bool frmSCRCOMPMain::SCRCOMPEvaLead(const QString& Rotor, const QString& Lead1, const QString& Lead2)
{
    if (!reloadRotorAndProbe(Rotor))
        return false;
    EvaluationFailure = rotor::EvaluateRotorLead(rotorEvalInput(*this, reportWindow()), Lead1, Lead2);
    return EvaluationFailure.isEmpty();
}

void frmSCRCOMPMain::SCRCOMPEvaPitch(const QString& Rotor, const QString& PitchName)
{
    (void)Rotor;
    rotor::RotorEvalInput in;
    in.report = reportWindow().Draw2D1;
    rotor::EvaluateRotorPitch(in, PitchName);
}

bool frmSCRCOMPMain::LoadRotorResults(const QString& path, QString* why)
{
    plotwerk::Draw2D& doc = core::mainWindow()->Draw2D1();
    QStringList stale;
    for (int i = 1; i <= doc.CountPSeq(); ++i)
        if (const auto e = doc.PeekPseq(i); e && rotorIsScanName(e->PSeqName))
            stale << e->PSeqName;
    document::DocumentContent content;
    if (!document::ReadDocument(path, content, why))
        return false;
    // An element the run reads comes from this document or is missing: never an evaluated
    // copy of an earlier run.
    for (const QString& name : stale) doc.DeletePseqName(name);
    document::ApplyDocument(std::move(content), false);
    if (doc.LoadPseqName(QStringLiteral("PITCH")))
        doc.SetBoolProp(QStringLiteral("Visible"), false);
    return true;
}

void frmSCRCOMPMain::cmdEva_Click() { RunEvaluation(); }

bool frmSCRCOMPMain::RunEvaluation()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return false;
    const QString results = rotor::RotorResultsPath(folder_, name);
    if (!QFile::exists(results)) {
        engine::ReportFailure(QStringLiteral("No results found!"), platform::vbOKOnly);
        return false;
    }
    if (!ProbeConfiguration)
        ProbeConfiguration = std::make_unique<clsPRBCFG>();
    const QString probe = probe::ConfigurationPath(QString::fromStdString(Scrcomp.ProbeCFG));
    if (!ProbeConfiguration->Load(probe)) {
        engine::ReportFailure(QStringLiteral("Probe file ") + probe + QStringLiteral(" not found!"), platform::vbCritical);
        return false;
    }

    bool ok = false;
    {
        const rotor::RotorRunFrame frame(*this);
        fr4->setTitle(RotorText("M10", "Log"));
        ProgressBar1->setValue(10);
        repaint();
        AppendLog(QStringLiteral(": Starting Evaluation..."), true);
        Report.reset();
        EvaluationFailure.clear();
        const auto run = [&]() -> bool {
            QString why;
            if (!LoadRotorResults(results, &why)) {
                EvaluationFailure = why;
                return false;
            }
            if (!reloadRotorAndProbe(name))
                return false;
            // The rotor and probe just read serve every evaluation of this run.
            const rotor::RotorEvalInput in = rotorEvalInput(*this, reportWindow());
            const auto evaluated = [this](const QString& failure) {
                EvaluationFailure = failure;
                return failure.isEmpty();
            };
            const rotor::clsSCRCOMP& s = Scrcomp;
            const auto advance = [this] {
                ProgressBar1->setValue(ProgressBar1->value() + 30);
                repaint();
            };
            if (s.MeaProfile == 1) {
                advance();
                bool isNumber = false;
                const bool everyGap = rotor::RotorProfilesOfEveryGap(s, &isNumber);
                if (!isNumber) {
                    EvaluationFailure = QStringLiteral("The number of profiles \"%1\" is no number.")
                                            .arg(textparser::QuotedHead(std::string_view(s.ProfilesToMeasure)));
                    return false;
                }
                const int lobes = s.LeadsNumber;
                if (everyGap && !rotor::RotorLobeCountInRange(lobes)) {
                    EvaluationFailure = QStringLiteral("The rotor has %1 lobes: the profiles of every gap need 1 to %2.")
                                            .arg(lobes)
                                            .arg(rotor::kRotorMostLobes);
                    return false;
                }
                if (everyGap)
                    for (int i = 1; i <= lobes - 1; ++i)
                        if (!evaluated(rotor::EvaluateRotorProfile(in, QStringLiteral("SCR_PRO_TR_%1$M").arg(i), 360.0 / lobes * i)))
                            return false;
                if (!evaluated(rotor::EvaluateRotorProfile(in, QStringLiteral("SCR_PRO_TR$M"), 0)))
                    return false;
                if (everyGap) {
                    // The overall view is framed on a passing circle under a name of its own, so
                    // a document element called "Dummy" is neither replaced nor removed.
                    plotwerk::Draw2D& doc = core::mainWindow()->Draw2D1();
                    const QString frame = engine::FreeElementName(doc, QStringLiteral("Dummy"));
                    doc.InitPSeq();
                    doc.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CIR"));
                    doc.SetDoubleProp(QStringLiteral("A"), Scrcomp.DExt * 1.2);
                    doc.SavePseq(frame);
                    struct DropFrame {
                        plotwerk::Draw2D& doc;
                        const QString& name;
                        ~DropFrame() { doc.DeletePseqName(name); }
                    } drop{doc, frame};
                    core::mainWindow()->ZoomToElement(frame);
                    core::mainWindow()->DeleteView(QStringLiteral("Total"));
                    core::mainWindow()->CreateView(QStringLiteral("Total"));
                }
            }
            if (Scrcomp.MeaLead == 1.0) {
                advance();
                if (!evaluated(rotor::EvaluateRotorLead(in, QStringLiteral("S1$M"), QStringLiteral("S2$M"))))
                    return false;
            }
            if (Scrcomp.MeaPitch == 1) {
                advance();
                rotor::EvaluateRotorPitch(in, QStringLiteral("PITCH"));
            }
            return true;
        };
        try {
            ok = run();
        } catch (const std::exception& e) {
            EvaluationFailure = QString::fromUtf8(e.what());
            ok = false;
        }
        if (!ok)
            AppendLog(QStringLiteral(": ") + EvaluationFailure);
    }
    if (!ok) {
        engine::ReportFailure(QLatin1String(kRotorEvaluationError) + QStringLiteral("\n") + EvaluationFailure,
                              platform::vbCritical);
        return false;
    }
    frmSCRCOMPPrint& report = reportWindow();
    report.DrawP();
    if (showReport)
        showReport(report);
    else
        report.exec();
    // The evaluations leave the active name and the store's current element on whatever they
    // touched last (a deleted nominal, the hidden pitch points): the measured curve becomes
    // both, so the tree shows the element the curve commands then work on.
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& doc = main->Draw2D1();
    for (const char* measured : {"SCR_PRO_TR$M", "S1$M", "S2$M"}) {
        if (doc.HasPseqName(QLatin1String(measured))) {
            main->ActiveName() = QLatin1String(measured);
            break;
        }
    }
    doc.LoadPseqName(main->ActiveName());
    main->List_UpDate();
    return true;
}
