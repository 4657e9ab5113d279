// The airfoil window's "Calcola nominali": the nominal values of rows 0 to 10 from the nominal
// section, all at once or only the row being edited.
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/NominalAirfoil.h"
#include "airfoil/RunDialogSupport.h"
#include "airfoil/frmBladeEval.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTime>

#include <algorithm>

void frmBladeEval::AddProgressLine(const QString& literal)
{
    airfoil::ListRunView::AddTimedLine(List1, literal);
}

void frmBladeEval::commandCalcNom_Click()
{
    if (lstNom->currentRow() < 0 || !lstNom->currentItem()) {
        platform::MsgBox(QStringLiteral("Select Nominal curve!"), platform::vbOKOnly);
        return;
    }
    const bool all = platform::MsgBox(QStringLiteral("Calculate all parameters (if NO, only the current)"),
                                      platform::vbYesNo) == platform::vbYes;
    airfoil::AirfoilParameterTable& table = airfoil::airfoilParameterTable();
    airfoil::NominalAirfoilRequest request;
    request.section = lstNom->currentItem()->text();
    request.wpl = core::CurrentWorkPlane;
    request.LEDir = std::max(0, comboLEDir->currentIndex());
    request.lePerc = txtLELen->text();
    request.tePerc = txtTELen->text();
    request.inputs.leAt = table.Row(7).PositionValue;
    request.inputs.teAt = table.Row(8).PositionValue;
    request.inputs.leArc = table.Row(9).PositionValue;
    request.inputs.teArc = table.Row(10).PositionValue;

    Frame1->setVisible(true);
    List1->clear();
    airfoil::AirfoilMeasures m;
    const bool ran = airfoil::ComputeNominalAirfoil(request, m, [this](const QString& line) { AddProgressLine(line); });
    Frame1->setVisible(false);
    if (!ran)
        return;   // the mean line said why

    const int decimals = core::AppSettings.Decimals;
    const int a5 = table.Row(5).AlgorithmIndex, a6 = table.Row(6).AlgorithmIndex;
    // A thickness whose distance "At" is 0 is not worked out and stays 0.
    auto valueOf = [&](int row, double& value) {
        if ((row == 7 && !(request.inputs.leAt > 0)) || (row == 8 && !(request.inputs.teAt > 0))) {
            value = 0;
            return true;
        }
        return airfoil::AirfoilRowValue(m, row, a5, a6, value);
    };
    auto notMeasured = [this, &table, &m, a5](int row) {
        // A contact line that touches at one point leaves the angle open: say so, not "not measured".
        const airfoil::EdgeRadius* edge = row == 9 ? &m.leRadius : row == 10 ? &m.teRadius : nullptr;
        if (row == 5 && a5 == 0 && m.a0Undetermined)
            AddProgressLine(QStringLiteral(" %1: not determined, the contact line touches the section at one point")
                                .arg(table.Row(row).Caption));
        else if (edge && !airfoil::NoRadiusReason(*edge).isEmpty())
            AddProgressLine(QStringLiteral(" %1: %2").arg(table.Row(row).Caption, airfoil::NoRadiusReason(*edge)));
        else
            AddProgressLine(QStringLiteral(" %1: not measured").arg(table.Row(row).Caption));
    };
    if (all) {
        for (int row = 0; row <= 10; ++row) {
            double value = 0;
            if (valueOf(row, value))
                table.Row(row).Nominal = airfoil::NominalRounded(value, decimals);
            else
                notMeasured(row);
        }
        if (ListPar->currentRow() >= 0)
            ShowParameterRow(ListPar->currentRow());
        return;
    }
    const int row = ListPar->currentRow();
    if (row < 0 || row > 10)
        return;
    double value = 0;
    if (valueOf(row, value))
        txtParNom->setText(airfoil::NominalText(value, decimals));
    else
        notMeasured(row);
}
