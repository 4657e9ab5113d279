#include "reports/DataTables.h"

#include "core/modOthers_text.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

const QString kTablesFont = QStringLiteral("Arial");

struct PartTableShape {
    double windowHeight;
    double startDivisor;  // start size = ysize / this
    double widthShare;    // available width = xsize x this
    double x[6], y[6];
};

const PartTableShape* partTableShape(QChar code)
{
    static const PartTableShape six{6, 6, 1, {2, 2, 2, 2, 2, 2}, {5.5, 4.5, 3.5, 2.5, 1.5, 0.5}};
    static const PartTableShape three{3, 3, 0.5, {2, 2, 2, 50, 50, 50}, {2.5, 1.5, 0.5, 2.5, 1.5, 0.5}};
    static const PartTableShape two{2, 2, 0.33, {5, 5, 33, 33, 66, 66}, {1.5, 0.5, 1.5, 0.5, 1.5, 0.5}};
    static const PartTableShape one{1, 1, 0.166, {2, 16.7, 33.33, 50, 66.6, 83.7}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}};
    switch (code.unicode()) {
    case u'6':
        return &six;
    case u'3':
        return &three;
    case u'2':
        return &two;
    case u'1':
        return &one;
    default:
        return nullptr;
    }
}

} // namespace

QChar PartTableArrangement(const QString& att, double xsize, double ysize)
{
    if (att != QLatin1String("Error"))
        return att.isEmpty() ? QChar() : att.at(0);
    const double r = ysize / xsize;
    if (r >= 2)
        return u'6';
    if (r >= 0.25)
        return u'3';
    if (r >= 1.0 / 12)
        return u'2';
    return u'1';
}

void DrawPTable(plotwerk::Draw2D& d, const QString& att, double Xoff, double Yoff, double xsize, double ysize,
                const core::PartDataTexts& partData, const std::function<QString(const QString&)>& labelText)
{
    const QString frame = QStringLiteral("ImagePDF");
    d.DFNPDF(frame, Xoff, Yoff, xsize, ysize, 0);
    d.USEPDF(frame);
    d.DRAWBORDER(0);
    const PartTableShape* shape = partTableShape(PartTableArrangement(att, xsize, ysize));
    if (!shape)
        return;
    d.SETPSC(0, 100, 0, shape->windowHeight);
    d.CharProp(kTablesFont, 8, true, false);

    static const char* const keys[] = {"DRWKP01", "DRWKP02", "DRWKP03", "DRWKP04", "DRWKP05", "DRWKP06"};
    const QString values[] = {partData.PartName,   partData.Drawing,  partData.Order,
                              partData.PartNumber, partData.Operator, partData.Note};
    QString texts[6];
    const double start = ysize / shape->startDivisor, width = xsize * shape->widthShare;
    float common = static_cast<float>(start);
    for (int i = 0; i < 6; ++i) {
        // The language table's labels end in ":" already ("Part name:"): no second colon then.
        const QString label = labelText ? labelText(QLatin1String(keys[i])) : QString();
        texts[i] = label + (label.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(" : ")) + values[i];
        common = std::min(common,
                          modOthers::SetFontSize(d, texts[i], width, kTablesFont, static_cast<float>(start), true, true));
    }
    d.CharProp(kTablesFont, common, true, false);
    for (int i = 0; i < 6; ++i)
        d.DRAWSTR(shape->x[i], shape->y[i], texts[i], QStringLiteral("left"), QStringLiteral("up"));
}

PointTableLayout PointTableLayoutFor(int n, double ysize)
{
    PointTableLayout l;
    l.p = ysize / n;
    l.c = static_cast<int>(std::floor(1.5 / l.p)) + 1;
    l.R = n / l.c + 1;
    return l;
}

void DrawXYTable(plotwerk::Draw2D& d, const QString& CurveName, double Xoff, double Yoff, double xsize, double ysize,
                 int decimals)
{
    const QString frame = QStringLiteral("ReportPDF");
    d.DFNPDF(frame, Xoff, Yoff, xsize, ysize, 0);
    d.USEPDF(frame);
    d.DrawProp();
    d.DRAWBORDER(0);

    // A name not in the store, or an element without points, leaves the current element alone.
    const auto element = d.PeekPseqName(CurveName);
    if (!element || element->Count() == 0)
        return;
    const QString remembered = d.GetPSeqName();
    d.LoadPseqName(CurveName);

    const int n = d.CountLines();
    const PointTableLayout l = PointTableLayoutFor(n, ysize);
    d.SETPSC(0, 61.0 * l.c, 0, l.R);
    d.CharProp(kTablesFont, 3 * l.p < 4 ? 4 : 3 * l.p, false, false);
    const bool general = d.GetBoolProp(QStringLiteral("UseGenTols"));
    const double elementUT = d.GetDoubleProp(QStringLiteral("UT")), elementLT = d.GetDoubleProp(QStringLiteral("LT"));
    const QString pattern = modOthers::DecimalsFormat(decimals);
    const auto cell = [&](double v) { return numtext::FileToUser(numtext::Format(v, pattern)); };
    const QString left = QStringLiteral("left"), right = QStringLiteral("right"), up = QStringLiteral("up");

    int k = 0, b = 0;
    for (int i = 1; i <= n; ++i) {
        ++k;
        double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0, dev = 0, ut = 0, lt = 0;
        d.GetLine(i, x, y, z, u, v, w, dev, ut, lt);
        if (general) {
            ut = elementUT;
            lt = elementLT;
        }
        const double row = l.R - k, x0 = 60.0 * b;
        d.DRAWSTR(x0 + 1, row, QString::number(i), left, up, false);
        d.DRAWSTR(x0 + 15, row, cell(x), right, up, false);
        d.DRAWSTR(x0 + 24, row, cell(y), right, up, false);
        d.DRAWSTR(x0 + 33, row, cell(z), right, up, false);
        d.DRAWSTR(x0 + 42, row, cell(ut), right, up, false);
        d.DRAWSTR(x0 + 51, row, cell(lt), right, up, false);
        qint32 colour = 0;
        if (dev > ut)
            colour = 255;
        if (dev < lt)
            colour = 255 * 65536;
        d.DrawProp(colour);
        d.DRAWSTR(x0 + 60, row, cell(dev), right, up, false);
        d.DrawProp();
        if (k > static_cast<double>(n) / l.c) {
            ++b;
            k = 0;
            d.DRAWLINE(60.0 * b, 0, 60.0 * b, l.R, 0);
        }
    }
    if (remembered.isEmpty())
        d.InitPSeq();
    else
        d.LoadPseqName(remembered);
    d.CharProp();
}

} // namespace reports
