#include "editors/GridCommands.h"

#include "editors/EditorSupport.h"
#include "editors/PointGridModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace editors {

void WriteAnswerToRows(PointGridModel& grid, int first, int last, int col, const QString& answer)
{
    for (int row = last; row >= first; --row)
        grid.SetCellText(row, col, answer, QStringLiteral("#0.0000"));
}

QString TolTransitionMode(int col, int colSel)
{
    if (col == colSel && col == kGridColUT)
        return QStringLiteral("UT");
    if (col == colSel && col == kGridColLT)
        return QStringLiteral("LT");
    return QStringLiteral("BOTH");
}

bool TolTransition(PointGridModel& grid, int first, int last, const QString& mode)
{
    if (first > last)
        std::swap(first, last);
    if (last - first < 3 || first < 1 || last > grid.Points())
        return false;
    const int n = last - first + 1;
    std::vector<double> xyz(static_cast<size_t>(3 * n));
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < 3; ++c)
            if (!grid.CellValue(first + k, 1 + c, &xyz[static_cast<size_t>(3 * k + c)]))
                return false;
    double ut1, lt1, ut2, lt2;
    if (!grid.CellValue(first, kGridColUT, &ut1) || !grid.CellValue(first, kGridColLT, &lt1)
        || !grid.CellValue(last, kGridColUT, &ut2) || !grid.CellValue(last, kGridColLT, &lt2))
        return false;
    std::vector<double> step(static_cast<size_t>(n - 1));
    double length = 0.0;
    for (int k = 0; k + 1 < n; ++k) {
        const double* p = &xyz[static_cast<size_t>(3 * k)];
        step[static_cast<size_t>(k)] = std::hypot(p[3] - p[0], p[4] - p[1], p[5] - p[2]);
        length += step[static_cast<size_t>(k)];
    }
    if (!(length > 0.0))
        return false;
    const bool doUT = mode != QLatin1String("LT"), doLT = mode != QLatin1String("UT");
    double s = 0.0;
    for (int k = 0; k + 1 < n; ++k) {
        s += step[static_cast<size_t>(k)];
        // The last row gets UT2 and LT2 exactly.
        const double t = k + 2 == n ? 1.0 : s / length;
        const double ut = k + 2 == n ? ut2 : ut1 + t * (ut2 - ut1);
        const double lt = k + 2 == n ? lt2 : lt1 + t * (lt2 - lt1);
        if (doUT)
            grid.SetCellValue(first + k + 1, kGridColUT, ut, LoadFormatText(ut));
        if (doLT)
            grid.SetCellValue(first + k + 1, kGridColLT, lt, LoadFormatText(lt));
    }
    return true;
}

} // namespace editors
