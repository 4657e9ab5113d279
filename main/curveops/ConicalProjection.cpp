#include "curveops/ConicalProjection.h"

#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QStringList>

namespace curveops {
namespace {

// The axis letter of a work plane: its missing coordinate.
QString coneAxisOfPlane(const QString& workPlane)
{
    const QString plane = workPlane.trimmed().toUpper();
    if (plane == QLatin1String("XY"))
        return QStringLiteral("Z");
    if (plane == QLatin1String("YZ"))
        return QStringLiteral("X");
    if (plane == QLatin1String("ZX"))
        return QStringLiteral("Y");
    return QString();
}

// A refusal under the dialog's title; under a macro run no box: the abort flag and the log.
void coneReport(const QString& text, int style = platform::vbCritical)
{
    if (core::MacroRunningFlag)
        engine::ReportFailure(text, style);
    else
        platform::MsgBox(text, style, engine::KeyText(QStringLiteral("ADJCON"), QStringLiteral("Conical Projection")));
}

bool coneEvaluate(const QString& text, bool angle, const QString& failure, double& value)
{
    const modOthers::ExpressionValue v = angle ? modOthers::EvaluateAngleText(text) : modOthers::EvaluateExpression(text);
    if (v.isError()) {
        coneReport(failure);
        return false;
    }
    value = v.toDouble();
    return true;
}

} // namespace

bool MyAdjCon(const QString& OriName, const QString& ResName, const QString& ConeAngle, const QString& ConeDir,
              const QString& sHeight, const QString& OriX, const QString& OriY)
{
    double angle = 0, cx = 0, cy = 0, height = 0;
    if (!coneEvaluate(ConeAngle, true, QStringLiteral("Error in expression for Cone Angle!"), angle))
        return false;
    const QString xFailure = QStringLiteral("Error in expression for X Origin!");
    const QString yFailure = QStringLiteral("Error in expression for Y Origin!");
    const QString hFailure = QStringLiteral("Error in expression for Height!");
    if (!coneEvaluate(OriX, false, engine::KeyText(xFailure, xFailure), cx) ||
        !coneEvaluate(OriY, false, engine::KeyText(yFailure, yFailure), cy) ||
        !coneEvaluate(sHeight, false, engine::KeyText(hFailure, hFailure), height))
        return false;
    if (ResName.trimmed().isEmpty()) {
        coneReport(engine::KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name!")), platform::vbExclamation);
        return false;
    }
    if (!engine::AcceptNewName(ResName))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!d.LoadPseqName(OriName)) {
        coneReport(engine::MissingElementText(OriName));
        return false;
    }
    if (!main->CopyObject(ResName, true) || !d.LoadPseqName(ResName)) {
        coneReport(engine::MissingElementText(ResName));
        return false;
    }
    d.ADJCON(angle, ConeDir, height, cx, cy);
    d.LoadPseqName(ResName);
    main->ActiveName() = ResName;
    return true;
}

QString ConeSectionHeightText(const QString& curveName, const QString& workPlane)
{
    const QString axis = coneAxisOfPlane(workPlane);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (axis.isEmpty() || !d.LoadPseqName(curveName))
        return QString();
    if (d.CountLines() == 0)
        return QStringLiteral("0");  // no points: no mean to propose
    return numtext::Format(d.Average(axis), modOthers::DecimalsFormat(core::AppSettings.Decimals));
}

QStringList ConeDirectionsFor(const QString& workPlane)
{
    const QString axis = coneAxisOfPlane(workPlane);
    if (axis.isEmpty())
        return {};
    return {QLatin1Char('+') + axis, QLatin1Char('-') + axis};
}

} // namespace curveops
