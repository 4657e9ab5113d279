#include "rotor/frmSCRCOMPPartData.h"

#include "core/PartData.h"
#include "drawcontrol/Draw2D.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorReportDrawing.h"
#include "rotor/frmSCRCOMPMain.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSCRCOMPPartData::frmSCRCOMPPartData(frmSCRCOMPMain& owner) : QDialog(&owner), owner_(owner)
{
    setWindowTitle(owner.RotorText("PM03", "Dati particolare"));
    core::PartDataTexts& p = core::PartData;
    QString* values[6] = {&p.PartName, &p.Drawing, &p.Order, &p.PartNumber, &p.Operator, &p.Note};
    static const char* const keys[6][2] = {{"WKP01", "Nome particolare"}, {"WKP02", "Disegno"},
                                           {"WKP03", "Numero ordine"},    {"WKP04", "Numero particolare"},
                                           {"WKP05", "Operatore"},        {"WKP06", "Nota"}};
    auto* form = new QFormLayout;
    for (int k = 0; k < 6; ++k) {
        Text1[k] = new QLineEdit(*values[k], this);
        form->addRow(owner.RotorText(keys[k][0], keys[k][1]), Text1[k]);
    }
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setFixedSize(200, 200);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(Draw2D1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The section of the selected rotor, every lobe, as the rotor window shows it.
    plotwerk::Draw2D& d = *Draw2D1;
    d.SetDev(QStringLiteral("TT"));
    d.SetBgrC(16777215);
    d.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
    d.USEPDF(QStringLiteral("A"));
    if (rotor::LoadRotorNominal(d, owner.Scrcomp, QStringLiteral("PROF_TR"), nullptr)) {
        const double r = d.FindExtRad(QStringLiteral("XY"), QStringLiteral("MAX"));
        if (r > 0)
            d.SETPSC1(-r, r, -r, r);
        rotor::DrawRotorLobes(d, QStringLiteral("PROF_TR"), owner.Scrcomp.LeadsNumber);
    }
}

void frmSCRCOMPPartData::OKButton_Click()
{
    core::PartDataTexts& p = core::PartData;
    QString* values[6] = {&p.PartName, &p.Drawing, &p.Order, &p.PartNumber, &p.Operator, &p.Note};
    for (int k = 0; k < 6; ++k) *values[k] = Text1[k]->text();
    const QListWidgetItem* item = owner_.File1->currentItem();
    p.Header = item ? item->text() : QString();
    owner_.CancelMeasure = false;
    accept();
}
