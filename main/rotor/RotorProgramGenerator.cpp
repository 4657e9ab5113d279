#include "rotor/RotorProgramGenerator.h"

#include "common/geometry/DegMath.h"
#include "common/textparser/QuotedHead.h"
#include "core/DocumentKeeper.h"
#include "core/MainWindowLink.h"
#include "core/modMath.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "generate/HelixCurve.h"
#include "measuring/modMRD.h"
#include "measuring/modMRD_exports.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/modTipManagment.h"
#include "platform/meridel/MeridelError.h"
#include "platform/numtext/NumText.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorEvaluationSteps.h"
#include "rotor/RotorProgramGeometry.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rotor {

namespace {

[[noreturn]] void rotorStop(const QString& why) { throw std::runtime_error(why.toStdString()); }

void rotorLog(const RotorProgramRun& run, const QString& text)
{
    if (run.log)
        run.log(text);
}

void rotorProgress(const RotorProgramRun& run, int value)
{
    if (run.progress)
        run.progress(value);
}

QString rotorTipId(const RotorProgramRun& run, int tip)
{
    if (tip < 1 || tip > run.probe->CountTips())
        rotorStop(QStringLiteral("No tip of the probe configuration %1 serves this direction.")
                      .arg(QString::fromStdString(run.rotor.ProbeCFG)));
    return run.probe->GetTipPropByN(tip, QStringLiteral("ID")).toString();
}

int rotorTipFor(const RotorProgramRun& run, double x, double y)
{
    return modTipManagment::GetTipForDirection(QString::fromStdString(run.rotor.ProbeCFG), x, y);
}

void rotorTipCommand(const RotorProgramRun& run, int tip) { modMRD::AddTipCommand(rotorTipId(run, tip)); }

// A move to height z on the ray through (x, y), `offset` beyond the point's radius.
void rotorMove(double offset, double x, double y, double z) { modMRD::AddRadialMove(offset, QStringLiteral("RELPOL"), x, y, z); }

// Where an earlier program of the rotor waits until the new one is saved.
QString rotorKeptProgram(const RotorProgramRun& run) { return run.programPath + QStringLiteral(".previous~"); }

// A failed run puts the earlier program back (unless the measuring software wrote the path).
void rotorRestoreKeptProgram(const RotorProgramRun& run)
{
    const QString kept = rotorKeptProgram(run);
    if (QFile::exists(kept) && !QFile::exists(run.programPath))
        QFile::rename(kept, run.programPath);
}

double rotorClearanceRadius(const clsSCRCOMP& r) { return r.DExt / 2 + r.Clearance; }

struct RotorRow {
    double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0;
};

// Row `number` (rounded, halves to even) of the current element; a row outside it stops the run.
RotorRow rotorRow(double number, const char* what)
{
    plotwerk::Draw2D& d = RotorDocument();
    const long long i = RotorRowNumber(number);
    if (i < 1 || i > d.CountLines())
        rotorStop(QStringLiteral("The %1 %2 is not a point of %3 (1 to %4).")
                      .arg(QLatin1String(what), numtext::NumberText(number), d.GetPSeqName())
                      .arg(d.CountLines()));
    RotorRow r;
    double dev, ut, lt;
    d.GetLine(static_cast<int>(i), r.x, r.y, r.z, r.u, r.v, r.w, dev, ut, lt);
    return r;
}

RotorRow rotorRowAt(int i)
{
    plotwerk::Draw2D& d = RotorDocument();
    return {d.GetValueFromLine(i, QStringLiteral("x")), d.GetValueFromLine(i, QStringLiteral("y")),
            d.GetValueFromLine(i, QStringLiteral("z")), 0, 0, 0};
}

// The nominal section as "SCR_PRO_TR", current; turned to the section height when asked.
void rotorLoadNominal(const RotorProgramRun& run, bool toSection)
{
    plotwerk::Draw2D& d = RotorDocument();
    QString why;
    if (!LoadRotorNominal(d, run.rotor, kRotorNominalName, &why))
        rotorStop(why);
    if (toSection)
        d.SpiCor(run.rotor.Lead, RotorHand(run.rotor), run.rotor.ProfilesHeight);
}

// The measuring command of the current element `name` by mode: vector points, a defined scan
// or a scan (both need 3 points); another mode measures nothing. Leaves the element current.
bool rotorMeasureCurrent(int mode, double avoidance, double stopDiameter)
{
    plotwerk::Draw2D& d = RotorDocument();
    const QString name = d.GetPSeqName();
    const bool enough = d.CountLines() >= 3;
    bool measured = true;
    if (mode == 0)
        modMRD::ExportCurveAsMeridelPoints(name, avoidance);
    else if (mode == 1 && enough)
        modMRD::ExportCurveAsDefinedScan(name, true, 0);
    else if (mode == 2 && enough)
        modMRD::ExportCurveAsScan(name, 1, stopDiameter, true, 0);
    else
        measured = false;
    d.LoadPseqName(name);
    return measured;
}

// Splits `curve` on the tips; the number of segments (at the end of the document).
int rotorSplit(const RotorProgramRun& run, const QString& curve, double delay, int overlap)
{
    QString why;
    const int segments = modTipManagment::SeparateCurveOnTips(curve, QString::fromStdString(run.rotor.ProbeCFG), 0,
                                                              numtext::NumberText(delay), overlap, 0, &why);
    if (segments == 0 && !why.isEmpty())
        rotorStop(why);
    return segments;
}

// Segment k of a tip split made current and its tip (parameter A) selected; its first row.
RotorRow rotorSegmentStart(const RotorProgramRun& run, int k)
{
    plotwerk::Draw2D& d = RotorDocument();
    d.LoadPseq(k);
    rotorTipCommand(run, static_cast<int>(RotorRowNumber(d.GetDoubleProp(QStringLiteral("A")))));
    return rotorRowAt(1);
}

void rotorDeleteLast(int count)
{
    plotwerk::Draw2D& d = RotorDocument();
    const int last = d.CountPSeq();
    for (int k = last; k > last - count; --k)
        d.DeletePseq(k);
}

// ---- Alignment on the collars

struct RotorCollar {
    QString element;
    double diameter;
    double height;
    QString circle;
    bool upper;
};

void rotorCollarPoints(const RotorProgramRun& run, const RotorCollar& collar)
{
    plotwerk::Draw2D& d = RotorDocument();
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    const int count = run.rotor.AlignMode == 0 ? run.probe->CountTips() + 1 : 60;
    modMath::GenerateArcPointsByCount(0, 0, collar.diameter / 2, 0, 360, count, 1, true, QStringLiteral("XY"));
    d.SavePseq(collar.element);
    d.LoadPseqName(collar.element);
    d.ShiftPoints(0, 0, collar.height);
}

void rotorCollarSequence(const RotorProgramRun& run, const RotorCollar& collar)
{
    const clsSCRCOMP& r = run.rotor;
    plotwerk::Draw2D& d = RotorDocument();
    const double off = rotorClearanceRadius(r) - collar.diameter / 2;
    d.LoadPseqName(collar.element);
    const int segments = rotorSplit(run, collar.element, 0, 0);
    QStringList features;
    const int last = d.CountPSeq();
    RotorRow end;
    for (int k = last - segments + 1; k <= last; ++k) {
        const RotorRow first = rotorSegmentStart(run, k);
        if (k == last - segments + 1)
            rotorMove(off, first.x, first.y, r.ClearanceZ);
        else
            rotorMove(off, end.x, end.y, end.z);
        rotorMove(off, first.x, first.y, first.z);
        const QString name = d.GetPSeqName();
        if (r.AlignMode == 0 || r.AlignMode == 1 || r.AlignMode == 2) {
            if (rotorMeasureCurrent(r.AlignMode, 0.3 * collar.diameter, 1))
                features << (r.AlignMode == 0 ? name + QLatin1Char('0') : name);
        }
        end = rotorRowAt(d.CountLines());
        rotorMove(off, end.x, end.y, end.z);
    }
    rotorDeleteLast(segments);
    if (collar.upper)
        rotorMove(off, end.x, end.y, r.ClearanceZ);
    modMRD::AddConstructedCircle(collar.circle, features);
}

// ---- Profile

struct RotorProfileState {
    bool first = true;
    double lastX = 0, lastY = 0;   // the last point of the element measured before
    RotorRow p1;
    double c1 = 0;
};

void rotorMeasureProfile(const RotorProgramRun& run, const QString& element, RotorProfileState& st)
{
    const clsSCRCOMP& r = run.rotor;
    plotwerk::Draw2D& d = RotorDocument();
    d.LoadPseqName(element);
    const RotorRow p1 = rotorRow(r.Cen1, "centring point");
    const RotorRow p2 = rotorRow(r.Cen2, "centring point");
    const RotorRow last = rotorRowAt(d.CountLines());
    const double c1 = rotorClearanceRadius(r) - geom::Hypot2(p1.x, p1.y);
    if (!st.first)
        rotorMove(c1, st.lastX, st.lastY, last.z);
    rotorTipCommand(run, rotorTipFor(run, (p1.x + p2.x) / 2, (p1.y + p2.y) / 2));
    if (!st.first)
        rotorMove(c1, st.lastX, st.lastY, last.z);
    else
        rotorMove(c1, p1.x, p1.y, r.ClearanceZ);
    rotorMove(c1, p1.x, p1.y, p1.z);
    const double tipDiameter = run.probe->GetTipPropByN(1, QStringLiteral("d")).toDouble();
    rotorMeasureCurrent(r.MeaModeProfile, 0, 1.1 * tipDiameter);
    rotorMove(c1, last.x, last.y, last.z);
    st.first = false;
    st.lastX = last.x;
    st.lastY = last.y;
    st.p1 = p1;
    st.c1 = c1;
}

// ---- Lead

struct RotorFlank {
    int number;
    double row;
    double accAngle;
    bool middleMove;
};

void rotorWriteFlank(const RotorProgramRun& run, const RotorFlank& flank)
{
    const clsSCRCOMP& r = run.rotor;
    plotwerk::Draw2D& d = RotorDocument();
    const QString digit = QString::number(flank.number);
    rotorLog(run, QStringLiteral(": Lead %1...").arg(digit));
    rotorProgress(run, flank.number == 1 ? 50 : 70);
    d.LoadPseqName(kRotorNominalName);
    const RotorRow p = rotorRow(flank.row, "lead centring point");
    const double a = -2 * CalcNormalTiltAngle(p.x, p.y, p.z, p.u, p.v, p.w);
    rotorLog(run, QStringLiteral(": Add Ang Off%1 = %2").arg(digit, numtext::NumberText(a)));
    const QString point = QLatin1Char('P') + digit;
    const QString helix = QStringLiteral("SCR_LEA_") + digit;
    modOthers::CreatePointElement(point, p.x, p.y, p.z, p.u, p.v, p.w);
    const QString hand = RotorHand(r);
    if (!generate::GenerateSpiral(point, helix, numtext::NumberText(r.Lead), numtext::NumberText(-r.DiscardAreaLead),
                                  numtext::NumberText(r.DiscardAreaLead - r.Length), numtext::NumberText(r.DensLead),
                                  hand))
        rotorStop(QStringLiteral("The helix %1 could not be made.").arg(helix));
    d.LoadPseqName(helix);
    // A right-hand helix is measured upward, a left-hand one downward. Reversed here, not
    // through the engine, whose exchange file would round the rows off the helix's radius.
    if (hand == QLatin1String("R")) {
        std::vector<plotwerk::Point>& rows = d.GetPSeq()->points();
        std::reverse(rows.begin(), rows.end());
    }
    d.LoadPseqName(helix);
    double delay = 0;
    if (!LeadTipDelay(flank.number, hand == QLatin1String("R"), run.probe->CountTips(), a, flank.accAngle, &delay))
        rotorStop(QStringLiteral("The probe configuration has no tips."));
    const int segments = rotorSplit(run, helix, delay, 1);
    const double c = rotorClearanceRadius(r) - geom::Hypot2(p.x, p.y);
    const int last = d.CountPSeq();
    for (int k = last - segments + 1; k <= last; ++k) {
        const RotorRow first = rotorSegmentStart(run, k);
        if (k == last - segments + 1)
            rotorMove(c, first.x, first.y, r.ClearanceZ);
        rotorMove(c, first.x, first.y, first.z);
        rotorMeasureCurrent(r.MeaModeLead, 0, 1.0);
        const int rows = d.CountLines();
        const RotorRow end = rotorRowAt(rows);
        rotorMove(c, end.x, end.y, end.z);
        // A one-row segment has no middle row.
        const long long middle = RotorRowNumber(rows * 0.5);
        if (flank.middleMove && middle >= 1) {
            const RotorRow m = rotorRowAt(static_cast<int>(middle));
            rotorMove(c, m.x, m.y, m.z);
        }
    }
    if (segments == 0)
        d.LoadPseqName(helix);
    const RotorRow end = rotorRowAt(d.CountLines());
    rotorMove(c, end.x, end.y, r.ClearanceZ);
    rotorDeleteLast(segments);
}

// The run's own element store. The work elements must carry the names that the program's
// features take from them ("SCR_PRO_TR", "SCR_LEA_1" and its segments ...), so they cannot be
// renamed: the document's elements are taken out before the first one is made and put back,
// with the active element, on every way out. No element of the user's is replaced, changed or
// joined by work elements, and the program never depends on what the document holds (an
// element named like a work element, two of one name).
class RotorWorkStore {
public:
    RotorWorkStore() { core::mainWindow()->Draw2D1().PutBackElements({}); }

private:
    core::DocumentKeeper kept_; // made first: holds the document before the store is emptied
};

void rotorTurn(RotorRow& p, double deg)
{
    double x, y, u, v;
    geom::Rot2D(p.x, p.y, p.u, p.v, x, y, u, v, 0, 0, deg);
    p.x = x;
    p.y = y;
    p.u = u;
    p.v = v;
}

} // namespace

void WriteRotorAlignment(const RotorProgramRun& run)
{
    const clsSCRCOMP& r = run.rotor;
    if (QFile::exists(run.programPath)) {
        const QString kept = rotorKeptProgram(run);
        QFile::remove(kept);
        if (!QFile::rename(run.programPath, kept))
            QFile::remove(run.programPath);
    }
    rotorLog(run, QStringLiteral(": Man. Alignment..."));
    rotorProgress(run, 10);
    modMRD::CreatePartProgram(run.programPath, QString::fromStdString(r.ProbeCFG));
    rotorTipCommand(run, 1);
    modMRD::AddPrehitCommands(r.Prehit_aln);
    modMRD::AddPlaneFeature(0, 0, 0, 0, 0, 1, 20, 0, 0, 3, QStringLiteral("PLA_MAN"));
    modMRD::AddCircleFeature(0, 0, 0, 0, 0, 1, 20, 0, 360, 3, QStringLiteral("CIR_MAN"));
    modMRD::AddPlaneCircleAlignment(QStringLiteral("PLA_MAN"), QStringLiteral("CIR_MAN"), QStringLiteral("A_MAN"));
    rotorLog(run, QStringLiteral(": Aut. Alignment..."));
    rotorProgress(run, 20);
    const RotorCollar upper{QStringLiteral("SCRCOMP_UP"), r.UpperDia, r.UpperDiaZ, QStringLiteral("COLLAR_UP"), true};
    const RotorCollar lower{QStringLiteral("SCRCOMP_LOW"), r.LowerDia, r.LowerDiaZ, QStringLiteral("COLLAR_LOW"), false};
    rotorCollarPoints(run, upper);
    rotorCollarPoints(run, lower);
    modMRD::AddModeCommand(QStringLiteral("DCC"));
    modMRD::AddReadPosition(QStringLiteral("GETPOS_1"));
    modMRD::AddMoveByExpression(QStringLiteral("GETPOS_1.X"), QStringLiteral("GETPOS_1.Y"),
                                numtext::NumberText(r.ClearanceZ));
    rotorCollarSequence(run, upper);
    rotorCollarSequence(run, lower);
    modMRD::AddConstructedLine(QStringLiteral("MAIN_AX"), QStringLiteral("COLLAR_LOW"), QStringLiteral("COLLAR_UP"));
    modMRD::AddAlignment(QStringLiteral("A_AUTO"), QStringLiteral("MAIN_AX"), QString(), QStringLiteral("MAIN_AX"),
                         QStringLiteral("MAIN_AX"), QString());
    RotorDocument().DeletePseqName(QStringLiteral("COLLAR_UP"));
    RotorDocument().DeletePseqName(QStringLiteral("COLLAR_LOW"));
}

void WriteRotationAlignment(const RotorProgramRun& run)
{
    const clsSCRCOMP& r = run.rotor;
    rotorLog(run, QStringLiteral(": Rotation al. ..."));
    rotorProgress(run, -10);
    rotorLoadNominal(run, true);
    const RotorRow p1 = rotorRow(r.Cen1, "centring point");
    const RotorRow p2 = rotorRow(r.Cen2, "centring point");
    const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
    const double c = rotorClearanceRadius(r) - geom::Hypot2(mx, my);
    rotorTipCommand(run, rotorTipFor(run, mx, my));
    modMRD::AddReadPosition(QStringLiteral("GETPOS_2"));
    modMRD::AddMoveByExpression(QStringLiteral("GETPOS_2.X"), QStringLiteral("GETPOS_2.Y"),
                                numtext::NumberText(r.ClearanceZ));
    rotorMove(c, mx, my, r.ClearanceZ);
    rotorMove(c, mx, my, p1.z);
    modMRD::AddPrehitCommands(r.Prehit_aln);
    modMRD::AddAlignmentPoint(p1.x, p1.y, p1.z, p1.u, p1.v, p1.w, QStringLiteral("ORI1"));
    modMRD::AddAlignmentPoint(p2.x, p2.y, p2.z, p2.u, p2.v, p2.w, QStringLiteral("ORI2"));
    modMRD::AddBestFitAlignment(QStringLiteral("ALBF1"), QStringLiteral("ORI1"), QStringLiteral("ORI2"), 1);
    modMRD::AddVectorPoint(p1.x, p1.y, p1.z, p1.u, p1.v, p1.w, QStringLiteral("ORI1A"), false, 0);
    modMRD::AddVectorPoint(p2.x, p2.y, p2.z, p2.u, p2.v, p2.w, QStringLiteral("ORI2A"), false, 0);
    modMRD::AddBestFitAlignment(QStringLiteral("ALBF2"), QStringLiteral("ORI1A"), QStringLiteral("ORI2A"), 1);
    modMRD::AddOnOffCommand(QStringLiteral("OFF"));
    // The tip centres over the two points, measured twice.
    const double half = run.probe->GetTipPropByN(1, QStringLiteral("d")).toDouble() / 2;
    for (const char* pair : {"B", "C"}) {
        const QString s = QLatin1String(pair);
        modMRD::AddVectorPoint(p1.x + p1.u * half, p1.y + p1.v * half, p1.z + p1.w * half, p1.u, p1.v, 0,
                               QStringLiteral("ORI1") + s, false, 0);
        modMRD::AddVectorPoint(p2.x + p2.u * half, p2.y + p2.v * half, p2.z + p2.w * half, p2.u, p2.v, 0,
                               QStringLiteral("ORI2") + s, false, 0);
        modMRD::AddBestFitAlignment(QStringLiteral("ALBF") + (s == QLatin1String("B") ? QLatin1Char('3') : QLatin1Char('4')),
                                    QStringLiteral("ORI1") + s, QStringLiteral("ORI2") + s, 1);
    }
    rotorMove(c, mx, my, p1.z);
    rotorMove(c, mx, my, r.ClearanceZ);
}

void WriteProfileBlock(const RotorProgramRun& run, bool& rotationWritten)
{
    const clsSCRCOMP& r = run.rotor;
    plotwerk::Draw2D& d = RotorDocument();
    modMRD::ConnectMeridel(true);
    WriteRotationAlignment(run);
    rotationWritten = true;
    modMRD::AddPrehitCommands(r.Prehit);
    modMRD::AddScanDensity(r.DensProfile);
    rotorLog(run, QStringLiteral(": Profile..."));
    rotorProgress(run, 40);
    modMRD::AddOnOffCommand(QStringLiteral("ON"));
    modMRD::AddScanSpeed(r.VelProfile);
    d.LoadPseqName(kRotorNominalName);
    d.SpiCor(r.Lead, RotorHand(r), r.ProfilesHeight);
    RotorProfileState st;
    rotorMeasureProfile(run, kRotorNominalName, st);
    bool ok = false;
    const bool everyGap = RotorProfilesOfEveryGap(r, &ok);
    if (!ok)
        rotorStop(QStringLiteral("Profiles to measure \"%1\" is not a number.")
                      .arg(textparser::QuotedHead(std::string_view(r.ProfilesToMeasure))));
    if (everyGap) {
        if (RotorLobeCountInRange(r.LeadsNumber) && run.probe->CountTips() == r.LeadsNumber) {
            const int n = r.LeadsNumber;
            for (int i = 1; i <= n - 1; ++i) {
                const QString copy = kRotorNominalName + QLatin1Char('_') + QString::number(i);
                d.LoadPseqName(kRotorNominalName);
                if (!core::mainWindow()->CopyObject(copy, true))
                    rotorStop(QStringLiteral("The profile of gap %1 could not be made.").arg(i + 1));
                d.LoadPseqName(copy);
                d.RotatePoints(QStringLiteral("XY"), i * 360.0 / n);
                rotorMeasureProfile(run, copy, st);
            }
        } else if (run.warn) {
            run.warn(QStringLiteral("Number of tips must be equal to the number of gaps!"),
                     QStringLiteral("All profiles measurement"));
        }
    }
    rotorMove(st.c1, st.p1.x, st.p1.y, r.ClearanceZ);
}

void WriteLeadBlock(const RotorProgramRun& run, bool& rotationWritten)
{
    const clsSCRCOMP& r = run.rotor;
    modMRD::ConnectMeridel(true);
    if (!rotationWritten) {
        WriteRotationAlignment(run);
        rotationWritten = true;
    }
    modMRD::AddScanSpeed(r.VelLead);
    modMRD::AddOnOffCommand(QStringLiteral("ON"));
    modMRD::AddPrehitCommands(r.Prehit);
    modMRD::AddScanDensity(r.DensLead);
    rotorLoadNominal(run, false);
    rotorWriteFlank(run, {1, r.CenLead1, r.TipChangeAccAngle, run.indexedHead == 1});
    rotorWriteFlank(run, {2, r.CenLead2, r.TipChangeAccAngle2, true});
}

void WritePitchBlock(const RotorProgramRun& run, bool rotationWritten)
{
    const clsSCRCOMP& r = run.rotor;
    modMRD::ConnectMeridel(true);
    if (!rotationWritten)
        WriteRotationAlignment(run);
    modMRD::AddPrehitCommands(r.Prehit);
    rotorLog(run, QStringLiteral(": Pitch points..."));
    rotorProgress(run, 90);
    modMRD::AddOnOffCommand(QStringLiteral("OFF"));
    rotorLoadNominal(run, true);
    RotorRow p1 = rotorRow(r.Cen1, "centring point");
    RotorRow p2 = rotorRow(r.Cen2, "centring point");
    const double t1 = -CalcNormalTiltAngle(p1.x, p1.y, p1.z, p1.u, p1.v, p1.w);
    const double t2 = -CalcNormalTiltAngle(p2.x, p2.y, p2.z, p2.u, p2.v, p2.w);
    PitchTurns turns;
    const int n = r.LeadsNumber;
    if (!PitchApproachTurns(n, run.probe->CountTips(), t1, t2, geom::VectorAngleDeg(p1.x, p1.y),
                            geom::VectorAngleDeg(p2.x, p2.y), &turns))
        rotorStop(QStringLiteral("The rotor's lobe count is outside 1 to %1 or the probe configuration has no tips.")
                      .arg(kRotorMostLobes));
    RotorRow q1 = p1, q2 = p2;
    rotorTurn(q1, turns.a1);
    rotorTurn(q2, -turns.a2);
    const double rc = rotorClearanceRadius(r);
    const auto moveTo = [rc](double x, double y, double z) { rotorMove(rc - geom::Hypot2(x, y), x, y, z); };
    const auto mid = [&p1, &p2](double& x, double& y) {
        x = (p1.x + p2.x) / 2;
        y = (p1.y + p2.y) / 2;
    };
    double mx, my;
    mid(mx, my);
    rotorTipCommand(run, rotorTipFor(run, q1.x, q1.y));
    moveTo(mx, my, r.ClearanceZ);
    int current = rotorTipFor(run, q1.x, q1.y);
    const double step = 360.0 / n;
    RotorRow before = q2;
    for (int i = 1; i <= n; ++i) {
        mid(mx, my);
        const int tip1 = rotorTipFor(run, q1.x, q1.y);
        if (tip1 != current) {
            rotorTipCommand(run, tip1);
            // Back out along the last retract (its radius is the current Q2's).
            if (i > 1)
                rotorMove(rc - geom::Hypot2(q2.x, q2.y), before.x, before.y, p1.z);
            current = tip1;
        }
        moveTo(q1.x, q1.y, p1.z);
        modMRD::AddVectorPoint(p1.x, p1.y, p1.z, p1.u, p1.v, p1.w, QStringLiteral("Pitch1_%1").arg(i), true, 0);
        const int tip2 = rotorTipFor(run, q2.x, q2.y);
        if (tip2 != current) {
            moveTo(mx, my, p1.z);
            rotorTipCommand(run, tip2);
            moveTo(mx, my, p1.z);
            current = tip2;
        }
        modMRD::AddVectorPoint(p2.x, p2.y, p2.z, p2.u, p2.v, p2.w, QStringLiteral("Pitch2_%1").arg(i), true, 0);
        moveTo(q2.x, q2.y, p1.z);
        before = q2;
        if (i < n)
            for (RotorRow* p : {&p1, &p2, &q1, &q2})
                rotorTurn(*p, step);
    }
    moveTo(q2.x, q2.y, r.ClearanceZ);
}

RotorProgramOutcome WriteRotorProgram(const RotorProgramRun& run)
{
    RotorProgramOutcome out;
    const clsSCRCOMP& r = run.rotor;
    if (!RotorLobeCountInRange(r.LeadsNumber) || !run.probe || run.probe->CountTips() < 1) {
        out.end = RotorProgramEnd::Refused;
        if (r.LeadsNumber < 1)
            out.failure = QStringLiteral("The rotor %1 has no lobes.").arg(QString::fromStdString(r.ID));
        else if (r.LeadsNumber > kRotorMostLobes)
            out.failure = QStringLiteral("The rotor %1 has %2 lobes; a rotor has at most %3.")
                              .arg(QString::fromStdString(r.ID))
                              .arg(r.LeadsNumber)
                              .arg(kRotorMostLobes);
        else
            out.failure = QStringLiteral("The probe configuration %1 has no tips.").arg(QString::fromStdString(r.ProbeCFG));
        return out;
    }
    const RotorWorkStore work;
    QString step = QStringLiteral("alignment");
    // A count that gets no answer is no count of 0: the run stops with the reason, instead of
    // being told that no program is open.
    const auto openPrograms = [&out]() {
        out.connected = true;
        QString why;
        const int open = modMRD::CountPartPrograms(&why);
        if (open < 0)
            throw std::runtime_error(why.toStdString());
        return open;
    };
    const auto blockMayRun = [&out, &openPrograms]() {
        if (openPrograms() > 0)
            return true;
        out.end = RotorProgramEnd::NoProgram;
        return false;
    };
    try {
        if (r.MeaAlign == 1) {
            if (openPrograms() > 0) {
                out.end = RotorProgramEnd::ProgramOpen;
                return out;
            }
            WriteRotorAlignment(run);
        }
        step = QStringLiteral("nominal profile");
        rotorLoadNominal(run, false);
        bool rotationWritten = false;
        if (r.MeaProfile == 1) {
            step = QStringLiteral("profile");
            if (!blockMayRun())
                return out;
            WriteProfileBlock(run, rotationWritten);
        }
        if (r.MeaLead == 1.0) {
            step = QStringLiteral("lead");
            if (!blockMayRun())
                return out;
            WriteLeadBlock(run, rotationWritten);
        }
        if (r.MeaPitch == 1) {
            step = QStringLiteral("pitch");
            if (!blockMayRun())
                return out;
            WritePitchBlock(run, rotationWritten);
        }
        step = QStringLiteral("saving");
        rotorLog(run, QStringLiteral(": Finish..."));
        rotorProgress(run, 100);
        modMRD::SaveAndClosePartProgram(run.programPath);
        QFile::remove(rotorKeptProgram(run));
    } catch (const meridel::MeridelError& e) {
        out.end = RotorProgramEnd::Failed;
        out.failure = QStringLiteral("Part program generation stopped at the %1 block: %2").arg(step, e.describe());
        rotorRestoreKeptProgram(run);
    } catch (const std::exception& e) {
        out.end = RotorProgramEnd::Failed;
        out.failure = QStringLiteral("Part program generation stopped at the %1 block: %2")
                          .arg(step, QString::fromStdString(e.what()));
        rotorRestoreKeptProgram(run);
    }
    return out;
}

} // namespace rotor
