#include "engine/EngineCurveDialog.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace engine {

EngineCurveDialog::EngineCurveDialog(const OptionPictures& pictures, QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    txtInitCurve = new QLineEdit(this);
    txtInitCurve->setReadOnly(true);
    txtInitCurve->setEnabled(false);
    txtInitCurve->setFrame(false);
    txtResCurve = new QLineEdit(this);
    boldNames(txtInitCurve);
    boldNames(txtResCurve);
    options = new CurveOptionsPanel(pictures, this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
}

bool EngineCurveDialog::CurrentIsCurve()
{
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return false;
    plotwerk::Draw2D& d = main->Draw2D1();
    return d.CountPSeq() > 0 && d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV");
}

void EngineCurveDialog::boldNames(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(12);
    f.setBold(true);
    w->setFont(f);
}

void EngineCurveDialog::loadCommon(const QString& captionKey, const QString& initialCurve)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    setWindowTitle(KeyTextWithName(captionKey, QStringLiteral("%"), initialCurve));
    txtInitCurve->setText(initialCurve);
    txtResCurve->setText(ProposeResultName());
    options->selectDefaults(d.GetBoolProp(QStringLiteral("Closed")));
}

EngineCurveDialog::NamesFrame EngineCurveDialog::namesFrame(const QStringList& title, const QStringList& initial,
                                                            const QStringList& result)
{
    NamesFrame n;
    n.frame = new QGroupBox(KeyText(title.value(0), title.value(1)), this);
    n.labInitCurve = new QLabel(KeyText(initial.value(0), initial.value(1)), n.frame);
    n.labResCurve = new QLabel(KeyText(result.value(0), result.value(1)), n.frame);
    n.equal = new QPushButton(QStringLiteral("="), n.frame);
    auto* grid = new QGridLayout(n.frame);
    grid->addWidget(n.labInitCurve, 0, 0);
    grid->addWidget(n.labResCurve, 0, 2);
    grid->addWidget(txtInitCurve, 1, 0);
    grid->addWidget(n.equal, 1, 1);
    grid->addWidget(txtResCurve, 1, 2);
    return n;
}

int EngineCurveDialog::selectInitialCurve()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const QString name = txtInitCurve->text();
    main->ActiveName() = name;
    return d.LoadPseqName(name) ? d.CountLines() : 0;
}

} // namespace engine
