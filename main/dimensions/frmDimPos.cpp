#include "dimensions/frmDimPos.h"

#include "core/ProgramValues.h"
#include "dimensions/DimensionWorkers.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/PSeq.h"

#include <QCheckBox>

frmDimPos::frmDimPos(QWidget* parent)
    : DimListDialog(QStringLiteral("DIMPOS"),
                    {{QStringLiteral("DIMPOS04"), QStringLiteral("DIMPOS05"), QStringLiteral("DIMPOS06"),
                      QStringLiteral("DIMPOS07"), QStringLiteral("DIMPOS08"), QStringLiteral("DIMPOS09"),
                      QStringLiteral("DIMPOS10")},
                     {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("Polar radius"),
                      QStringLiteral("Polar angle"), QStringLiteral("Diameter"), QStringLiteral("Radius")}},
                    true, parent)
{
    Reload();
}

bool frmDimPos::candidate(const plotwerk::PSeq& e) const
{
    const QString& t = e.EleType;
    if (t == QLatin1String("LIN"))
        return e.Rif.isEmpty();
    return t == QLatin1String("CIR") || t == QLatin1String("PNT");
}

std::vector<double> frmDimPos::rowValues(const plotwerk::PSeq& e) const
{
    const auto v = plotwerk::dimtable::positionValues(e, core::CurrentWorkPlane);
    return {v.begin(), v.end()};
}

bool frmDimPos::rowVisible(int row, const plotwerk::PSeq& e) const
{
    return row < 5 || e.EleType == QLatin1String("CIR");
}

dimensions::Inserted frmDimPos::insert(const QString& name, const dimensions::LabelPlace& at, const QString& ref,
                                       bool finish)
{
    dimensions::PositionFlags show{};
    for (size_t i = 0; i < show.size(); ++i)
        show[i] = checks[i]->isChecked();
    return dimensions::InsertDimPos(name, at, ref, show, finish, true);
}
