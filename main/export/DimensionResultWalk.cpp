#include "export/DimensionResultWalk.h"

#include "drawcontrol/DimRow.h"
#include "drawcontrol/ElementStore.h"

#include <cmath>

namespace exports {
namespace {

struct LabelRow {
    int kind;
    int row;   // 0: every shown row
    const char* xstats;
    const char* flr;
    const char* transfer;
};

// Kinds 1, 19 and 20 name each row; the others name every shown row alike.
constexpr LabelRow kResultLabels[] = {
    {1, 1, "X", "X", "X"},
    {1, 2, "Y", "Y", "Y"},
    {1, 3, "Z", "Z", "Z"},
    {1, 4, "PR", "PR", "PR"},
    {1, 5, "PA", "PA", "PA"},
    {1, 6, "DM", "DM", "DM"},
    {1, 7, "RA", "RA", "RA"},
    {2, 0, "DM", "DM", "RA"},
    {3, 0, "RA", "RA", "DM"},
    {4, 0, "AY", "PA_PXPY", "PA_PXPY"},
    {5, 0, "AX", "PA_PYPX", "PA_PYPX"},
    {6, 0, "DX", "DX", "DX"},
    {7, 0, "DY", "DY", "DY"},
    {8, 0, "A", "ANG", "ANG"},
    {10, 0, "XY", "DXY", "DXY"},
    {11, 0, "A", "ANG", "ANG"},
    {12, 0, "F", "MinMax", "FORM-MINMAX"},
    {13, 0, "DX", "DevMax", "FORM-MIN"},
    {14, 0, "DN", "DevMin", "FORM-MAX"},
    {15, 0, "DA", "DevMaxAbs", "FORM_ABS"},
    {16, 0, "PE", "Perim.", "P"},
    {17, 0, "AV", "Average", "Mean"},
    {18, 0, "6S", "6*Sigma", "Sigma"},
    {19, 1, "BX", "BF-X", "BF-X"},
    {19, 2, "BY", "BF-Y", "BF-Y"},
    {19, 3, "BR", "BF-Rot", "BF-Rot"},
    {20, 1, "MinMax", "MinMax", "MinMax"},
    {20, 2, "Form", "Form", "Form"},
    {20, 3, "Min", "Min", "Min"},
    {20, 4, "Max", "Max", "Max"},
    {20, 5, "MaxAbs", "MaxAbs", "MaxAbs"},
    {20, 6, "SupUT", "SupUT", "SupUT"},
    {20, 7, "InfLT", "InfLT", "InfLT"},
};

const LabelRow* findLabelRow(int kind, int row)
{
    for (const LabelRow& r : kResultLabels)
        if (r.kind == kind && (r.row == 0 || r.row == row))
            return &r;
    return nullptr;
}

// The kind as the table's whole number; 0 (nothing) for a value that is not one exactly.
int exactKind(double a)
{
    if (!(a >= 1 && a <= 20) || std::floor(a) != a)
        return 0;
    return static_cast<int>(a);
}

} // namespace

QString ResultLabel(int kind, int row, LabelColumn column)
{
    const LabelRow* r = findLabelRow(kind, row);
    if (!r)
        return QString();
    switch (column) {
    case LabelColumn::Xstats: return QString::fromLatin1(r->xstats);
    case LabelColumn::Flr: return QString::fromLatin1(r->flr);
    case LabelColumn::Transfer: return QString::fromLatin1(r->transfer);
    }
    return QString();
}

void WalkDimensionResults(const plotwerk::ElementStore& store, const std::function<void(const Characteristic&)>& each,
                          const std::function<void(const QString&)>& mark)
{
    const int n = store.CountPSeq();
    for (int i = 1; i <= n; ++i) {
        const auto element = store.PeekPseq(i);
        if (!element || !element->Visible || element->EleType != QLatin1String("DIM"))
            continue;
        if (mark)
            mark(element->PSeqName);
        const int kind = exactKind(element->a);
        const auto& rows = element->points();
        for (size_t j = 0; j < rows.size(); ++j) {
            const plotwerk::Point& p = rows[j];
            if (p.x != 1.0)
                continue;
            const int row = static_cast<int>(j) + 1;
            if (!findLabelRow(kind, row))
                continue;
            Characteristic c;
            c.name = element->PSeqName;
            c.kind = kind;
            c.row = row;
            c.nominal = p.y;
            c.upper = p.UT;
            c.lower = p.LT;
            c.actual = plotwerk::DimRow::Of(kind, row, p.x, p.y, p.w, p.UT, p.LT, element->d != 0 || element->e != 0, {})
                           .reading();
            each(c);
        }
    }
}

} // namespace exports
