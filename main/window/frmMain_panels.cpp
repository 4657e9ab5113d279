// The appearance and tolerance panels: they show the flags of one element and write every
// change back into it. An edit counts when it is committed -- a box ticked, or a number
// confirmed with Enter or by leaving the field -- so a recorded macro gets one "ShowOptions"
// block per change, never one per keystroke holding half-typed text.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "window/ElementValues.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

QString flag(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

QString numberText(double v) { return numtext::FileToUser(numtext::NumberText(v)); }

} // namespace

void frmMain::connectPanels()
{
    for (QCheckBox* c : {chkShowPoints, chkConnectPoints, chkShowVectors, chkNumbering, chkClosed, chkShowTols,
                         chkUseGenTols, chkShowDev, chkConnectDev, chkHighlightDev})
        connect(c, &QCheckBox::clicked, this, &frmMain::panelChanged);
    for (QLineEdit* e : {txtNumbering, txtAmp, txtUT, txtLT})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // Leaving a field unchanged is no change.
            if (txtNumbering->text() == committedNumbering_ && txtAmp->text() == committedAmp_
                && txtUT->text() == committedUT_ && txtLT->text() == committedLT_)
                return;
            panelChanged();
        });
}

void frmMain::rememberPanelTexts()
{
    committedNumbering_ = txtNumbering->text();
    committedAmp_ = txtAmp->text();
    committedUT_ = txtUT->text();
    committedLT_ = txtLT->text();
}

void frmMain::panelChanged()
{
    const QString name = draw2D1_->GetPSeqName();
    // Without a saved current element there is nothing to write into.
    if (name.isEmpty() || !draw2D1_->HasPseqName(name))
        return;
    UpDateCurveFlags(name, false);
    rememberPanelTexts();
    DrawP(false);
}

void frmMain::ShowAppearanceFrames()
{
    if (!chkVisible->isChecked()) {
        frameProperties->hide();
        frameDevTols->hide();
        return;
    }
    const QString type = draw2D1_->GetStringProp(QStringLiteral("EleType"));
    if (type == QLatin1String("CRV")) {
        frameProperties->show();
        frameDevTols->show();
        chkShowPoints->setText(dl_.GetText(QStringLiteral("ES01"), QStringLiteral("Show points")));
        chkConnectPoints->setText(dl_.GetText(QStringLiteral("ES02"), QStringLiteral("Connect points")));
        for (QWidget* w : std::initializer_list<QWidget*>{chkShowVectors, chkClosed, chkNumbering, txtNumbering})
            w->show();
    } else if (type == QLatin1String("LIN") || type == QLatin1String("CIR") || type == QLatin1String("PNT")
               || type == QLatin1String("TXT")) {
        frameProperties->hide();
        frameDevTols->hide();
    } else if (type == QLatin1String("DIM")) {
        frameDevTols->hide();
        frameProperties->show();
        chkShowPoints->setText(dl_.GetText(QStringLiteral("ES13"), QStringLiteral("Show name")));
        chkConnectPoints->setText(dl_.GetText(QStringLiteral("ES14"), QStringLiteral("Check tolerance")));
        for (QWidget* w : std::initializer_list<QWidget*>{chkShowVectors, chkClosed, chkNumbering, txtNumbering})
            w->hide();
    }
}

void frmMain::ShowNoElement()
{
    activeName_.clear();
    TreeView1->setCurrentItem(nullptr);
    TreeView1->clearSelection();
    draw2D1_->InitPSeq();
    {
        const QSignalBlocker block(chkVisible);
        chkVisible->setChecked(false);
    }
    frameProperties->hide();
    frameDevTols->hide();
    frameValues->hide();
}

void frmMain::ShowElementValues()
{
    const plotwerk::PSeq* e = draw2D1_->CurrentObject();
    const QStringList lines =
        e ? mainwindow::ElementValueLines(*e, modOthers::DecimalsFormat(core::AppSettings.Decimals)) : QStringList();
    lblValues->setText(lines.join(QLatin1Char('\n')));
    frameValues->setTitle(dl_.GetText(QStringLiteral("ES15"), QStringLiteral("Values")));
    frameValues->setVisible(!lines.isEmpty());
}

void frmMain::SetCurveFlags(const QString& PSeqName)
{
    plotwerk::Draw2D& d = *draw2D1_;
    d.LoadPseqName(PSeqName);
    // The values belong to the element, not to its look: they show also while it is hidden.
    ShowElementValues();
    jd_ = true;
    const auto set = [&d](QCheckBox* c, const char* prop) {
        const QSignalBlocker block(c);
        c->setChecked(d.GetBoolProp(QString::fromLatin1(prop)));
    };
    set(chkVisible, "Visible");
    if (!chkVisible->isChecked()) {
        frameProperties->hide();
        frameDevTols->hide();
        jd_ = false;
        return;
    }
    ShowAppearanceFrames();
    set(chkConnectPoints, "ConnectPoints");
    set(chkShowPoints, "ShowPoints");
    set(chkShowVectors, "ShowVectors");
    set(chkNumbering, "Numbering");
    txtNumbering->setText(QString::number(d.GetIntProp(QStringLiteral("NumberingShowEach"))));
    set(chkShowTols, "ShowTols");
    set(chkUseGenTols, "UseGenTols");
    txtAmp->setText(numberText(d.GetDoubleProp(QStringLiteral("Amp"))));
    txtUT->setText(numberText(d.GetDoubleProp(QStringLiteral("UT"))));
    txtLT->setText(numberText(d.GetDoubleProp(QStringLiteral("LT"))));
    set(chkShowDev, "ShowDev");
    set(chkConnectDev, "ConnectDev");
    set(chkHighlightDev, "HighlightOut");
    set(chkClosed, "Closed");
    jd_ = false;
    rememberPanelTexts();
    MainStatusUpdate();
}

void frmMain::UpDateCurveFlags(const QString& PSeqName, bool GetOnly)
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (!GetOnly) {
        if (jd_)
            return;
        d.LoadPseqName(PSeqName);
    }
    const auto number = [](const QLineEdit* e, double& out) {
        bool ok = false;
        out = numtext::ParseUserNumber(e->text(), &ok);
        return ok;
    };
    d.SetBoolProp(QStringLiteral("Visible"), chkVisible->isChecked());
    d.SetBoolProp(QStringLiteral("ShowPoints"), chkShowPoints->isChecked());
    d.SetBoolProp(QStringLiteral("ConnectPoints"), chkConnectPoints->isChecked());
    d.SetBoolProp(QStringLiteral("ShowVectors"), chkShowVectors->isChecked());
    d.SetBoolProp(QStringLiteral("Numbering"), chkNumbering->isChecked());
    double v = 0;
    qint32 each = 0;
    if (number(txtNumbering, v) && numtext::RoundToInt32(numtext::RoundHalfEven(v), &each))
        d.SetIntProp(QStringLiteral("NumberingShowEach"), each);
    d.SetBoolProp(QStringLiteral("Closed"), chkClosed->isChecked());
    if (number(txtAmp, v))
        d.SetDoubleProp(QStringLiteral("Amp"), v);
    d.SetBoolProp(QStringLiteral("ShowTols"), chkShowTols->isChecked());
    d.SetBoolProp(QStringLiteral("UseGenTols"), chkUseGenTols->isChecked());
    if (number(txtUT, v))
        d.SetDoubleProp(QStringLiteral("UT"), v);
    if (number(txtLT, v))
        d.SetDoubleProp(QStringLiteral("LT"), v);
    d.SetBoolProp(QStringLiteral("ShowDev"), chkShowDev->isChecked());
    d.SetBoolProp(QStringLiteral("ConnectDev"), chkConnectDev->isChecked());
    d.SetBoolProp(QStringLiteral("HighlightOut"), chkHighlightDev->isChecked());

    // The block names the element a replay plays it on: without a name given, the store's
    // current element when it is a saved one. An element still being built has no name a
    // replay could find (its command's own block makes it again), so nothing is recorded.
    QString recorded = PSeqName;
    if (recorded.isEmpty()) {
        const QString current = d.GetPSeqName();
        if (!current.isEmpty() && d.PeekPseqName(current).get() == d.CurrentObject())
            recorded = current;
    }
    if (core::MacroRecordingFlag && myMacro_ && !recorded.isEmpty()) {
        const QString block = QStringLiteral("ShowOptions"), inner = QStringLiteral("  ShowOptions");
        myMacro_->AddCommand(block, QStringLiteral("Start"), recorded);
        myMacro_->AddCommand(inner, QStringLiteral("Visible"), flag(chkVisible));
        myMacro_->AddCommand(inner, QStringLiteral("Appearance"), flag(chkShowPoints), flag(chkConnectPoints),
                             flag(chkShowVectors), flag(chkNumbering), txtNumbering->text(), flag(chkClosed));
        myMacro_->AddCommand(inner, QStringLiteral("Dev&Tols"), txtAmp->text(), flag(chkShowTols),
                             flag(chkUseGenTols), txtUT->text(), txtLT->text(), flag(chkShowDev),
                             flag(chkConnectDev), flag(chkHighlightDev));
        myMacro_->AddCommand(block, QStringLiteral("End"), flag(chkShowPoints));
    }
}

void frmMain::InqSet(const QString& PSeqName, bool& bShowPoints, bool& bConnectPoints, bool& bShowVectors,
                     bool& bPointNumbering, int& iPointNumberingShowEach, double& dAmp, bool& bShowTols,
                     bool& bUseGenTols, double& dut, double& dlt, bool& bShowDev, bool& bConnectDev,
                     bool& bHighlightDev, bool& bclosed)
{
    plotwerk::Draw2D& d = *draw2D1_;
    d.LoadPseqName(PSeqName);
    bConnectPoints = d.GetBoolProp(QStringLiteral("ConnectPoints"));
    bShowPoints = d.GetBoolProp(QStringLiteral("ShowPoints"));
    bShowVectors = d.GetBoolProp(QStringLiteral("ShowVectors"));
    bPointNumbering = d.GetBoolProp(QStringLiteral("Numbering"));
    iPointNumberingShowEach = d.GetIntProp(QStringLiteral("NumberingShowEach"));
    bShowTols = d.GetBoolProp(QStringLiteral("ShowTols"));
    bUseGenTols = d.GetBoolProp(QStringLiteral("UseGenTols"));
    dAmp = d.GetDoubleProp(QStringLiteral("Amp"));
    dut = d.GetDoubleProp(QStringLiteral("UT"));
    dlt = d.GetDoubleProp(QStringLiteral("LT"));
    bShowDev = d.GetBoolProp(QStringLiteral("ShowDev"));
    bConnectDev = d.GetBoolProp(QStringLiteral("ConnectDev"));
    bHighlightDev = d.GetBoolProp(QStringLiteral("HighlightOut"));
    bclosed = d.GetBoolProp(QStringLiteral("Closed"));
    d.LoadPseqName(PSeqName);
}

void frmMain::mnuScreenSetAllDims_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("DIM"))
        return;
    RecordBlock(QStringLiteral("SetAllDims"), {d.GetPSeqName()});
    SetAllDims();
}

void frmMain::SetAllDims()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString keep = d.GetPSeqName();
    const bool showPoints = chkShowPoints->isChecked(), connectPoints = chkConnectPoints->isChecked();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!e->Visible || e->EleType != QLatin1String("DIM"))
            continue;
        d.LoadPseq(i);
        d.SetBoolProp(QStringLiteral("ShowPoints"), showPoints);
        d.SetBoolProp(QStringLiteral("ConnectPoints"), connectPoints);
    }
    DrawP(false);
    d.LoadPseqName(keep);
}
