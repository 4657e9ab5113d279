#include "rotor/RotorReportDrawing.h"

#include "core/PartData.h"
#include "drawcontrol/DimRow.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "reports/PrintedText.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorPitch.h"
#include "rotor/clsSCRCOMP.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rotor {

namespace {

const QString kReportFont = QStringLiteral("Arial");

double rotorFontSize(bool onScreen) { return onScreen ? 8 : 9; }

// Lines of text from the top of the current frame, whose window is 0..1 on both axes, each in
// its own row between `x` and `right`: shrunk down to the readable floor, then cut with a mark,
// so no line leaves its row or runs into the text beside it.
void rotorTextLines(plotwerk::Draw2D& d, const QStringList& lines, double fontSize, double x, double right)
{
    d.SETPSC(0, 1, 0, 1);
    const double step = 1.0 / std::max<qsizetype>(lines.size() + 1, 4);
    double y = 1 - step * 0.6;
    for (const QString& line : lines) {
        reports::DrawTextInBox(d, line, {x, y - 0.47 * step, right, y + 0.47 * step}, {kReportFont, fontSize},
                               QStringLiteral("left"), QStringLiteral("center"), reports::TextFit::OneLine);
        y -= step;
    }
}

// The title of a diagram in its top left corner, in the frame's upper `share`.
void rotorDiagramTitle(plotwerk::Draw2D& d, const QString& title, double right, double share, bool onScreen)
{
    reports::DrawTextInBox(d, title, {0.02, 0.97 - share, right, 0.97}, {kReportFont, rotorFontSize(onScreen), true},
                           QStringLiteral("left"), QStringLiteral("down"), reports::TextFit::OneLine);
}

QString rotorPartRow(const char* caption, const QString& value)
{
    return QLatin1String(caption) + QStringLiteral(": ") + value;
}

// The profile: nominal and evaluated profile, framed on the nominal with equal scales.
void rotorDrawProfile(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, RotorReportFigures& f, bool onScreen)
{
    d.USEPDF(QStringLiteral("Profile"));
    d.DrawProp();
    if (!d.LoadPseqName(kRotorNominalName))
        return;
    double xmin, ymin, zmin, xmax, ymax, zmax;
    d.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
    const double margin = 0.15 * std::max(xmax - xmin, ymax - ymin) + 1e-6;
    d.SETPSC1(xmin - margin, xmax + margin, ymin - margin, ymax + margin);
    d.SetBoolProp(QStringLiteral("ShowPoints"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.DrawPSEQ(QStringLiteral("XY"), false, false, 8);
    if (d.LoadPseqName(QStringLiteral("Profile"))) {
        d.SetDoubleProp(QStringLiteral("Amp"), rotor.AmpProf);
        d.DrawPSEQ(QStringLiteral("XY"), false, false, 8);
        const auto p = d.GetPSeq();
        if (p && !p->points().empty()) {
            f.hasProfile = true;
            f.profileMax = -1e300;
            f.profileMin = 1e300;
            for (const auto& pt : p->points()) {
                f.profileMax = std::max(f.profileMax, pt.d);
                f.profileMin = std::min(f.profileMin, pt.d);
            }
        }
    }
    d.SETPSC(0, 1, 0, 1);
    rotorDiagramTitle(d, QStringLiteral("Profile"), 0.48, 0.07, onScreen);
    reports::DrawTextInBox(d, QStringLiteral("x ") + numtext::NumberText(rotor.AmpProf), {0.52, 0.90, 0.98, 0.97},
                           {kReportFont, rotorFontSize(onScreen), true}, QStringLiteral("right"),
                           QStringLiteral("down"), reports::TextFit::OneLine);
    d.DRAWBORDER();
}

// A diagram frame made current, its title drawn and its border; the window is 0..1 on both axes.
void rotorDiagramFrame(plotwerk::Draw2D& d, const QString& frame, const QString& title, bool onScreen)
{
    d.USEPDF(frame);
    d.DrawProp();
    d.SETPSC(0, 1, 0, 1);
    rotorDiagramTitle(d, title, 0.6, 0.17, onScreen);
    d.DRAWBORDER();
}

// A lead diagram: the deviations over the developed angle and the fitted line, amplified.
void rotorDrawLead(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, int k, RotorReportFigures& f, bool onScreen)
{
    const QString frame = QStringLiteral("Lead%1").arg(k);
    rotorDiagramFrame(d, frame, QStringLiteral("Lead %1").arg(k), onScreen);
    const auto curve = d.PeekPseqName(frame);
    const auto line = d.PeekPseqName(frame + QStringLiteral("Line"));
    if (!curve || curve->points().size() < 2)
        return;
    const auto& pts = curve->points();
    const double amp = rotor.AmpHelixForm != 0 ? rotor.AmpHelixForm : 1;
    double x0 = pts.front().x, x1 = pts.back().x, top = 0;
    for (const auto& p : pts) top = std::max(top, std::abs(p.d) * amp);
    top = std::max(top * 1.3, 1e-3);
    const double span = std::max(std::abs(x1 - x0), 1e-6);
    d.SETPSC(std::min(x0, x1) - 0.05 * span, std::max(x0, x1) + 0.05 * span, -top, top);
    d.DRAWLINE(std::min(x0, x1), 0, std::max(x0, x1), 0, 0);
    d.DrawProp(255, 0, 1);
    for (size_t i = 1; i < pts.size(); ++i)
        d.DRAWLINE(pts[i - 1].x, pts[i - 1].d * amp, pts[i].x, pts[i].d * amp, 255);
    if (line && line->points().empty()) {
        plotwerk::Draw2D& s = d;
        s.LoadPseqName(frame + QStringLiteral("Line"));
        const double X = s.GetDoubleProp(QStringLiteral("X")), Y = s.GetDoubleProp(QStringLiteral("Y"));
        const double U = s.GetDoubleProp(QStringLiteral("U")), V = s.GetDoubleProp(QStringLiteral("V"));
        f.hasLead[k - 1] = true;
        f.lead[k - 1] = V * 360 + rotor.Lead;
        f.form[k - 1] = s.GetDoubleProp(QStringLiteral("D")) - s.GetDoubleProp(QStringLiteral("E"));
        if (U != 0) {
            const auto at = [&](double x) { return (Y + (x - X) * V / U) * amp; };
            d.DrawProp(16711680, 0, 1);
            d.DRAWLINE(x0, at(x0), x1, at(x1), 16711680);
        }
    }
    d.DrawProp();
}

// Splits "PITCH" into "Pitch1" (rows 1, 3, ...) and "Pitch2" (rows 2, 4, ...) of the drawing.
void rotorSplitPitch(plotwerk::Draw2D& d)
{
    const auto pitch = d.PeekPseqName(QStringLiteral("PITCH"));
    if (!pitch)
        return;
    for (int k = 1; k <= 2; ++k) {
        d.InitPSeq();
        const auto& pts = pitch->points();
        for (size_t i = static_cast<size_t>(k - 1); i < pts.size(); i += 2)
            d.LoadLine(pts[i].x, pts[i].y, pts[i].z, pts[i].U, pts[i].V, pts[i].w, pts[i].d, pts[i].UT, pts[i].LT);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SetBoolProp(QStringLiteral("Visible"), false);
        d.SavePseq(QStringLiteral("Pitch%1").arg(k));
    }
}

// The nominal centring point `number` at the section height; false when there is none.
bool rotorCentringPoint(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, double number, double& x, double& y)
{
    const long long i = static_cast<long long>(numtext::RoundHalfEven(number));
    if (i < 1 || i > rotor.CountLines())
        return false;
    const QString temp = QStringLiteral("SCR_PRO_TR_PITCHNOM");
    if (!LoadRotorNominal(d, rotor, temp, nullptr))
        return false;
    if (rotor.Lead != 0)
        d.SpiCor(rotor.Lead, RotorHand(rotor), rotor.ProfilesHeight);
    x = d.GetValueFromLine(static_cast<int>(i), QStringLiteral("x"));
    y = d.GetValueFromLine(static_cast<int>(i), QStringLiteral("y"));
    d.DeletePseqName(temp);
    d.InitPSeq();
    return true;
}

void rotorDrawPitch(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, int k, RotorReportFigures& f, bool onScreen)
{
    const QString frame = QStringLiteral("Pitch%1").arg(k);
    rotorDiagramFrame(d, frame, QStringLiteral("Pitch %1").arg(k), onScreen);
    const auto points = d.PeekPseqName(frame);
    double nx = 0, ny = 0;
    if (!points || points->points().size() < 2 || !rotorCentringPoint(d, rotor, k == 1 ? rotor.Cen1 : rotor.Cen2, nx, ny))
        return;
    std::vector<std::pair<double, double>> measured;
    for (const auto& p : points->points()) measured.emplace_back(p.x, p.y);
    const RotorPitchValues v = RotorPitchDeviations(measured, nx, ny);
    f.hasPitch[k - 1] = true;
    f.fp[k - 1] = v.fp;
    f.Fp[k - 1] = v.Fp;
    f.fu[k - 1] = v.fu;
    const double amp = rotor.AmpPitch != 0 ? rotor.AmpPitch : 1;
    double top = 0;
    for (double e : v.e) top = std::max(top, std::abs(e) * amp);
    top = std::max(top * 1.3, 1e-3);
    const double n = static_cast<double>(v.e.size());
    d.SETPSC(0, n + 1, -top, top);
    d.DRAWLINE(0.5, 0, n + 0.5, 0, 0);
    d.DrawProp(255, 0, 2);
    for (size_t i = 0; i < v.e.size(); ++i) {
        const double x = static_cast<double>(i + 1);
        d.DRAWLINE(x, 0, x, v.e[i] * amp, 255);
        d.DRAWPNT(x, v.e[i] * amp, QStringLiteral("+"), 0.02, 255);
    }
    d.DrawProp();
}

// A value and its limit compared as the report writes them (RotorReportNumber): a value written
// as its limit is inside, one written a place beyond it is out.
double rotorWritten(double v) { return plotwerk::WrittenValue(v, {3, false}); }

QString rotorVerdict(double value, double tol)
{
    return tol > 0 && rotorWritten(std::abs(value)) > rotorWritten(tol) ? QStringLiteral(" !") : QString();
}

void rotorDrawBoxes(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, const RotorReportFigures& f, bool onScreen)
{
    const double size = rotorFontSize(onScreen);
    d.USEPDF(QStringLiteral("ProfileD"));
    QStringList profile{QStringLiteral("Profile")};
    if (f.hasProfile)
    {
        const bool band = rotor.UpTol != 0 || rotor.LowTol != 0;
        const QString outside = QStringLiteral(" !");
        const bool above = rotorWritten(f.profileMax) > rotorWritten(rotor.UpTol);
        const bool below = rotorWritten(f.profileMin) < rotorWritten(rotor.LowTol);
        profile << QStringLiteral("Max: ") + RotorReportNumber(f.profileMax) + (band && above ? outside : QString())
                << QStringLiteral("Min: ") + RotorReportNumber(f.profileMin) + (band && below ? outside : QString());
    }
    profile << QStringLiteral("UpTol: ") + RotorReportNumber(rotor.UpTol) << QStringLiteral("LowTol: ") + RotorReportNumber(rotor.LowTol);
    rotorTextLines(d, profile, size, 0.05, 0.97);
    d.DRAWBORDER();
    for (int k = 1; k <= 2; ++k) {
        d.USEPDF(QStringLiteral("Lead%1D").arg(k));
        QStringList lead{QStringLiteral("Lead %1").arg(k)};
        if (f.hasLead[k - 1])
            lead << QStringLiteral("Lead: ") + RotorReportNumber(f.lead[k - 1])
                 << QStringLiteral("Form: ") + RotorReportNumber(f.form[k - 1]);
        lead << QStringLiteral("Nominal: ") + RotorReportNumber(rotor.Lead);
        rotorTextLines(d, lead, size, 0.05, 0.97);
        d.DRAWBORDER();
        d.USEPDF(QStringLiteral("Pitch%1D").arg(k));
        QStringList pitch{QStringLiteral("Pitch %1").arg(k)};
        if (f.hasPitch[k - 1])
            pitch << QStringLiteral("fp: ") + RotorReportNumber(f.fp[k - 1]) + QStringLiteral(" / ") +
                         RotorReportNumber(rotor.PitchTolFp) + rotorVerdict(f.fp[k - 1], rotor.PitchTolFp)
                  << QStringLiteral("Fp: ") + RotorReportNumber(f.Fp[k - 1]) + QStringLiteral(" / ") +
                         RotorReportNumber(rotor.PitchTolCum) + rotorVerdict(f.Fp[k - 1], rotor.PitchTolCum)
                  << QStringLiteral("fu: ") + RotorReportNumber(f.fu[k - 1]) + QStringLiteral(" / ") +
                         RotorReportNumber(rotor.PitchTolFU) + rotorVerdict(f.fu[k - 1], rotor.PitchTolFU);
        rotorTextLines(d, pitch, size, 0.05, 0.97);
        d.DRAWBORDER();
    }
}

void rotorDrawTable(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, bool onScreen)
{
    d.USEPDF(QStringLiteral("Table"));
    const core::PartDataTexts& p = core::PartData;
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QStringList left{p.Header, rotorPartRow("Part", p.PartName), rotorPartRow("Drawing", p.Drawing),
                           rotorPartRow("Order", p.Order), rotorPartRow("Part number", p.PartNumber),
                           rotorPartRow("Operator", p.Operator), rotorPartRow("Note", p.Note)};
    const QStringList right{rotorPartRow("Rotor", QString::fromStdString(rotor.ID)),
                            rotorPartRow("Lobes", QString::number(rotor.LeadsNumber)),
                            rotorPartRow("Hand", rotor.LeadIsLeft != 0 ? QStringLiteral("Right") : QStringLiteral("Left")),
                            rotorPartRow("Date", date)};
    // On paper the logo (up to 0.18 of the table) and the rotor picture (from 0.8) take its ends.
    const double size = rotorFontSize(onScreen);
    if (onScreen) {
        rotorTextLines(d, left, size, 0.02, 0.53);
        rotorTextLines(d, right, size, 0.55, 0.98);
    } else {
        rotorTextLines(d, left, size, 0.2, 0.49);
        rotorTextLines(d, right, size, 0.5, 0.79);
    }
}

} // namespace

void DrawRotorLobes(plotwerk::Draw2D& d, const QString& name, int lobes)
{
    const auto source = d.PeekPseqName(name);
    const int copies = RotorLobeCountInRange(lobes) ? lobes : 1;
    for (int i = 0; i < copies && source; ++i) {
        plotwerk::PSeq copy = *source;
        d.AdoptPSeq(std::move(copy));
        d.RotatePoints(QStringLiteral("XY"), 360.0 * i / copies);
        d.DrawPSEQ(QStringLiteral("XY"), false, false, 8);
    }
    d.InitPSeq();
}

QString RotorReportNumber(double v) { return numtext::FormatFixed(v, 3); }

RotorReportFigures DrawRotorReport(plotwerk::Draw2D& d, const clsSCRCOMP& rotor, bool& pitchSplitDone, bool onScreen)
{
    RotorReportFigures f;
    LoadRotorNominal(d, rotor, kRotorNominalName, nullptr);
    if (!pitchSplitDone) {
        rotorSplitPitch(d);
        pitchSplitDone = true;
    }
    rotorDrawProfile(d, rotor, f, onScreen);
    for (int k = 1; k <= 2; ++k) {
        rotorDrawLead(d, rotor, k, f, onScreen);
        rotorDrawPitch(d, rotor, k, f, onScreen);
    }
    rotorDrawBoxes(d, rotor, f, onScreen);
    rotorDrawTable(d, rotor, onScreen);
    d.InitPSeq();
    return f;
}

} // namespace rotor
