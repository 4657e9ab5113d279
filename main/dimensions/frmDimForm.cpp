#include "dimensions/frmDimForm.h"

#include "core/ProgramValues.h"
#include "dimensions/DimensionWorkers.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/PSeq.h"

#include <QCheckBox>

frmDimForm::frmDimForm(QWidget* parent)
    : DimListDialog(QStringLiteral("DIMALL00"),
                    {{QStringLiteral("DIMALL01"), QStringLiteral("DIMALL02"), QStringLiteral("DIMALL03"),
                      QStringLiteral("DIMALL04"), QStringLiteral("DIMALL05"), QStringLiteral("DIMALL06"),
                      QStringLiteral("DIMALL07")},
                     {QStringLiteral("Form Min-Max"), QStringLiteral("Form 2xWorst"), QStringLiteral("Min"),
                      QStringLiteral("Max"), QStringLiteral("Max Abs."), QStringLiteral("Superior UT"),
                      QStringLiteral("Inferior LT")}},
                    true, parent)
{
    Reload();
}

bool frmDimForm::candidate(const plotwerk::PSeq& e) const { return e.EleType == QLatin1String("CRV"); }

std::vector<double> frmDimForm::rowValues(const plotwerk::PSeq& e) const
{
    if (e.Count() == 0)
        return {};
    return plotwerk::dimtable::rowValues(20, e, nullptr, core::CurrentWorkPlane);
}

dimensions::Inserted frmDimForm::insert(const QString& name, const dimensions::LabelPlace& at, const QString& ref,
                                        bool finish)
{
    dimensions::FormFlags show{};
    for (size_t i = 0; i < show.size(); ++i)
        show[i] = checks[i]->isChecked();
    return dimensions::InsertDimForm(name, at, ref, show, finish, true);
}
