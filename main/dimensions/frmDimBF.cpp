#include "dimensions/frmDimBF.h"

#include "core/ProgramValues.h"
#include "dimensions/DimensionWorkers.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/PSeq.h"

#include <QCheckBox>

namespace {

// The caption keys of the two offsets: those of the plane's axes.
dimensions::DimListDialog::Rows offsetRows()
{
    const QString& p = core::CurrentWorkPlane;
    const QString x = QStringLiteral("DIMPOS04"), y = QStringLiteral("DIMPOS05"), z = QStringLiteral("DIMPOS06");
    const QStringList keys = p == QLatin1String("YZ")   ? QStringList{y, z}
                             : p == QLatin1String("ZX") ? QStringList{z, x}
                                                        : QStringList{x, y};
    return {{keys[0], keys[1], QString()}, {p.left(1), p.right(1), QStringLiteral("Rotation")}};
}

} // namespace

frmDimBF::frmDimBF(QWidget* parent) : DimListDialog(QStringLiteral("DIMPOS"), offsetRows(), false, parent)
{
    Reload();
}

bool frmDimBF::candidate(const plotwerk::PSeq& e) const
{
    return e.EleType == QLatin1String("LIN") && !e.Rif.isEmpty();
}

std::vector<double> frmDimBF::rowValues(const plotwerk::PSeq& e) const
{
    const auto v = plotwerk::dimtable::bestFitValues(e, core::CurrentWorkPlane);
    return {v.begin(), v.end()};
}

dimensions::Inserted frmDimBF::insert(const QString& name, const dimensions::LabelPlace& at, const QString& ref,
                                      bool finish)
{
    const dimensions::BestFitFlags show{checks[0]->isChecked(), checks[1]->isChecked(), checks[2]->isChecked()};
    return dimensions::InsertBFPos(name, at, ref, show, finish, true);
}
