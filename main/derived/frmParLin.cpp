#include "derived/frmParLin.h"

#include "core/MainWindowLink.h"
#include "derived/LineConstructions.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const derived::TwoElementSpec kParallelLineDialog{
    "BLDPALIN", "Parallel line", "BLDPALIN01", "Parameters", "BLDPALIN02", "Line name", "BLDPALIN05", "G06",
    {"LIN"}, {"CIR", "PNT"}, {"LIN", "CIR", "PNT"},
    /*preselectCurrent*/ true, /*countedProposal*/ false, "LIN", /*redrawOnClose*/ true, /*canvasBusy*/ true};

} // namespace

frmParLin::frmParLin(QWidget* parent) : TwoElementDialog(kParallelLineDialog, parent)
{
    using engine::KeyText;
    Label4 = new QLabel(KeyText(QStringLiteral("BLDPALIN03"), QStringLiteral("Construction Type")), Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->addItem(KeyText(QStringLiteral("BLDPALIN0201"), QStringLiteral("At a distance")));
    Combo1->addItem(KeyText(QStringLiteral("BLDPALIN0202"), QStringLiteral("Passing through")));
    Label3 = new QLabel(Frame1);
    Text1 = new QLineEdit(QStringLiteral("0"), Frame1);
    Text1->setAlignment(Qt::AlignRight);
    extraRows()->addWidget(Label4, 0, 0);
    extraRows()->addWidget(Combo1, 0, 1);
    extraRows()->addWidget(Label3, 1, 0);
    extraRows()->addWidget(Text1, 1, 1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmParLin::Combo1_Click);
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void frmParLin::Combo1_Click()
{
    const bool through = Combo1->currentIndex() == 1;
    Text1->setHidden(through);
    List2->setHidden(!through);
    Command2->setHidden(!through);
    Label3->setText(through ? engine::KeyText(QStringLiteral("BLDPALIN0102"), QStringLiteral("Passing through:"))
                            : engine::KeyText(QStringLiteral("BLDPALIN0101"), QStringLiteral("Distance:")));
}

bool frmParLin::choiceIsValid()
{
    if (firstChoice().isEmpty()) {
        platform::MsgBox(engine::KeyText(QStringLiteral("BLDPALIN04"), QStringLiteral("Parallel to:")) +
                             QStringLiteral(" ?"),
                         platform::vbExclamation);
        return false;
    }
    if (Combo1->currentIndex() == 1 && secondChoice().isEmpty()) {
        platform::MsgBox(engine::KeyText(QStringLiteral("BLDPALM02"),
                                         QStringLiteral("Choose the element the line passes through!")),
                         platform::vbExclamation);
        return false;
    }
    if (Combo1->currentIndex() == 0 && !engine::IsNumericText(Text1->text().trimmed())) {
        platform::MsgBox(engine::KeyText(QStringLiteral("BLDPALM01"), QStringLiteral("The distance is not a number!")),
                         platform::vbExclamation);
        Text1->setFocus();
        return false;
    }
    return true;
}

void frmParLin::record() const
{
    const QString current = core::mainWindow()->Draw2D1().GetPSeqName();
    const bool through = Combo1->currentIndex() == 1;
    engine::RecordMacro(QStringLiteral("ParallelLine"), QStringLiteral("Start"), current,
                        QString::number(Combo1->currentIndex()), txtResName->text(), firstChoice(),
                        engine::WithDecimalPoint(Text1->text().trimmed()), through ? secondChoice() : QString());
    engine::RecordMacro(QStringLiteral("ParallelLine"), QStringLiteral("End"));
}

bool frmParLin::build()
{
    const bool through = Combo1->currentIndex() == 1;
    return derived::MakeParLine(Combo1->currentIndex(), txtResName->text(), firstChoice(), Text1->text(),
                                through ? secondChoice() : QString());
}

void frmParLin::afterBuild()
{
    const QString reference = firstChoice();
    fillLists(reference);
    ProposeResultName();
    core::mainWindow()->Draw2D1().LoadPseqName(reference);
}
