#include "rotor/frmSCRCOMPNew.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"
#include "measuring/probe/frmPRBMain.h"
#include "platform/jorntoolbar/JornToolBar.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"
#include "rotor/RotorEditorRules.h"
#include "rotor/RotorFolder.h"
#include "rotor/RotorPreviews.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kEditorPointFileName = QStringLiteral("2dout.dat");
const QString kEditorPointColumns = QStringLiteral("XYZIJKDUL");

// The point hand-over file of the exchange folder; empty (with the reason) when the folder
// cannot be used.
QString editorPointFile(QString* why)
{
    const QString folder = platform::exchangeFolder(why);
    return folder.isEmpty() ? QString() : folder + kEditorPointFileName;
}

// A field's number when its text evaluates.
std::optional<double> editorFieldValue(const QLineEdit* field)
{
    const auto v = modOthers::EvaluateExpression(field->text());
    if (v.isError())
        return std::nullopt;
    return v.toDouble();
}

// The caption of the label that heads a field's row: the name a message gives the field.
QString editorFieldCaption(const QLineEdit* field)
{
    const QWidget* owner = field->parentWidget();
    const auto* grid = owner ? qobject_cast<const QGridLayout*>(owner->layout()) : nullptr;
    const int at = grid ? grid->indexOf(field) : -1;
    if (at < 0)
        return QString();
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    const QLayoutItem* item = grid->itemAtPosition(row, 0);
    const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    QString caption = label ? label->text().trimmed() : QString();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

QString editorFixed5(double v)
{
    return modMath::FormatFixed5(v, 11);
}

// A labelled number field of a page: the field, its label's key and design caption, and the
// text a new rotor shows.
struct RotorEditorFieldRow {
    QLineEdit** field;
    const char *key, *caption, *text;
};

// Halves to the even neighbour, as every conversion of the editor to a count or an index.
int editorWhole(double v)
{
    qint32 n = 0;
    return numtext::RoundToInt32(v, &n) ? n : 0;
}

} // namespace

frmSCRCOMPNew::frmSCRCOMPNew(QString& EditName, QWidget* parent)
    : QDialog(parent), DLS2(std::make_unique<platform::LexLang>()), editName_(EditName),
      cfg_(std::make_unique<clsPRBCFG>())
{
    DLS2->LoadTable(core::ProgramFolder + QStringLiteral("c2.csv"), core::AppSettings.Language);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(RotorText("G06", "Dialog Caption") + QLatin1Char(' ') + editName_);
    runPopup = [](QMenu& menu) { menu.exec(QCursor::pos()); };

    buildPages();
    fillCaptionsAndLists();
    for (plotwerk::Draw2D* d : {Draw2D4, Draw2D3, Draw2D2, Draw2D1}) core::SectionPreview(*d).SetUp();

    // The document's curves.
    if (core::MainWindowLink* main = core::mainWindow()) {
        plotwerk::Draw2D& doc = main->Draw2D1();
        for (int i = 1; i <= doc.CountPSeq(); ++i) {
            const auto e = doc.PeekPseq(i);
            if (e && e->EleType == QLatin1String("CRV"))
                comboCRV->addItem(e->PSeqName);
        }
    }
    comboCRV->setCurrentIndex(-1);
    Option1[0]->setChecked(true);
    ShowPage(0);

    if (editName_.isEmpty())
        startNewRotor();
    else
        loadRotor();
    labPRBCfg->setText(RotorText("STEP203", "Nome configurazione Tastatori : %").replace(QLatin1Char('%'), cfg_->CfgName));

    resize(width(), 500);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

frmSCRCOMPNew::~frmSCRCOMPNew() = default;

QString frmSCRCOMPNew::RotorText(const char* key, const char* fallback) const
{
    return DLS2->GetText(QLatin1String(key), QString::fromUtf8(fallback));
}

void frmSCRCOMPNew::buildPages()
{
    // Page selectors: six option buttons and the toolbar, in one row.
    auto* selectors = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        Option1[static_cast<size_t>(i)] = new QRadioButton(this);
        Option1[static_cast<size_t>(i)]->setAutoFillBackground(true);
        selectors->addWidget(Option1[static_cast<size_t>(i)]);
        connect(Option1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { ShowPage(i); });
    }
    Jorn_ToolBar1 = new platform::JornToolBar(this);
    selectors->addWidget(Jorn_ToolBar1);
    connect(Jorn_ToolBar1, &platform::JornToolBar::ButtonClick, this,
            [this](int position, const QString&) { Jorn_ToolBar1_ButtonClick(position); });

    pages_ = new QStackedWidget(this);
    const auto page = [this](QGroupBox*& frame) {
        frame = new QGroupBox(this);
        pages_->addWidget(frame);
        return new QGridLayout(frame);
    };
    const auto field = [](QWidget* owner, QLineEdit*& f, const char* text) {
        f = new QLineEdit(QString::fromLatin1(text), owner);
        f->setAlignment(Qt::AlignRight);
        core::AttachExpressionBuilder(f);
        return f;
    };
    const auto label = [this](QWidget* owner, const char* key, const char* caption) {
        return new QLabel(RotorText(key, caption), owner);
    };
    // Label and field rows from `row` on; returns the row after them.
    const auto rows = [&](QGridLayout* grid, QWidget* owner, int row, std::initializer_list<RotorEditorFieldRow> list) {
        for (const RotorEditorFieldRow& f : list) {
            grid->addWidget(label(owner, f.key, f.caption), row, 0);
            grid->addWidget(field(owner, *f.field, f.text), row++, 1);
        }
        return row;
    };
    const auto section = [this](QGroupBox* frame, QGridLayout* grid, QCheckBox*& check, QWidget*& inner, int pageIndex) {
        check = new QCheckBox(RotorText("G03", "Abilitare"), frame);
        grid->addWidget(check, 0, 0);
        inner = new QWidget(frame);
        grid->addWidget(inner, 1, 0);
        connect(check, &QCheckBox::clicked, this, [this, pageIndex] { SectionCheck_Click(pageIndex); });
        return new QGridLayout(inner);
    };

    // Geometry
    QGridLayout* g = page(frameGeometry);
    txtID = new QLineEdit(frameGeometry);
    comboCRV = new QComboBox(frameGeometry);
    comboLeadIsLeft = new QComboBox(frameGeometry);
    comboCen1 = new QComboBox(frameGeometry);
    comboCen2 = new QComboBox(frameGeometry);
    labPoints = new QLabel(frameGeometry);
    Draw2D2 = new plotwerk::Draw2D(frameGeometry);
    Draw2D2->setMinimumSize(300, 260);
    g->addWidget(label(frameGeometry, "STEP102", "Nome (ID)"), 0, 0);
    g->addWidget(txtID, 0, 1, 1, 2);
    g->addWidget(label(frameGeometry, "STEP103", "Nome CRV"), 1, 0);
    g->addWidget(comboCRV, 1, 1);
    g->addWidget(labPoints, 1, 2);
    g->addWidget(label(frameGeometry, "STEP104", "Senso elica"), 2, 0);
    g->addWidget(comboLeadIsLeft, 2, 1);
    int r = rows(g, frameGeometry, 3,
                 {{&txtLeadsNumber, "STEP105", "Numero principi", ""},
                  {&txtLength, "STEP106", "Lungh. totale", ""},
                  {&txtLead, "STEP107", "Passo", ""},
                  {&txtDExt, "STEP108", "Diam. Esterno", ""},
                  {&txtDInt, "STEP109", "Diam. Interno", ""}});
    txtDExt->setEnabled(false);
    txtDInt->setEnabled(false);
    g->addWidget(label(frameGeometry, "STEP110", "Punti centraggio"), r, 0);
    g->addWidget(comboCen1, r, 1);
    g->addWidget(comboCen2, r++, 2);
    g->addWidget(Draw2D2, 0, 3, r, 1);

    // Configuration
    QGridLayout* c = page(frameSettings);
    r = rows(c, frameSettings, 0,
             {{&txtClear, "STEP202", "Svincolo", "50"},
              {&txtClearZ, "STEP205", "Svincolo in Z", "100"},
              {&txtPrehit_Aln, "STEP306", "Pre-hit alignment", "5"},
              {&txtPrehit, "STEP307", "Pre-hit", "2"}});
    labPRBCfg = new QLabel(frameSettings);
    cmdChangePrbCfg = new QPushButton(RotorText("STEP204", "Cambia Tastatore"), frameSettings);
    Draw2D1 = new plotwerk::Draw2D(frameSettings);
    Draw2D1->setMinimumSize(260, 220);
    c->addWidget(labPRBCfg, r++, 0, 1, 2);
    c->addWidget(cmdChangePrbCfg, r++, 0, 1, 2);
    c->addWidget(Draw2D1, 0, 2, r, 1);
    connect(cmdChangePrbCfg, &QPushButton::clicked, this, [this] { cmdChangePrbCfg_Click(); });

    // Alignment
    QGridLayout* a = section(frameAlignment, page(frameAlignment), chkMeaAlign, Frame31, 2);
    comboAlignMode = new QComboBox(Frame31);
    a->addWidget(label(Frame31, "G10", "Modalità misura"), 0, 0);
    a->addWidget(comboAlignMode, 0, 1);
    r = rows(a, Frame31, 1,
             {{&txtUpperDia, "STEP302", "Diametro superiore", "50"},
              {&txtUpperDiaZ, "STEP303", "Posizione Z", "0"},
              {&txtLowerDia, "STEP304", "DIametro inferiore", "50"},
              {&txtLowerDiaZ, "STEP305", "Posizione Z", "-200"}});
    for (QLineEdit* f : {txtUpperDia, txtUpperDiaZ, txtLowerDia, txtLowerDiaZ})
        connect(f, &QLineEdit::textChanged, this, [this] { DrawAlignmentPreview(); });
    Draw2D4 = new plotwerk::Draw2D(Frame31);
    Draw2D4->setMinimumSize(260, 220);
    a->addWidget(Draw2D4, 0, 2, r, 1);

    // Profile
    QGridLayout* p = section(frameProfile, page(frameProfile), chkMeaProfile, Frame21, 3);
    comboMeaModeProfile = new QComboBox(Frame21);
    txtProfilesToMeasure = new QComboBox(Frame21);
    comboProfileType = new QComboBox(Frame21);
    comboProfileRefIsMeasured = new QComboBox(Frame21);
    p->addWidget(label(Frame21, "G10", "Modalità misura"), 0, 0);
    p->addWidget(comboMeaModeProfile, 0, 1);
    p->addWidget(label(Frame21, "G11", "Densità punti"), 1, 0);
    p->addWidget(field(Frame21, txtDensProfile, "5"), 1, 1);
    p->addWidget(label(Frame21, "G12", "Vel."), 2, 0);
    p->addWidget(field(Frame21, txtVelProfile, "5"), 2, 1);
    p->addWidget(label(Frame21, "STEP402", "Profili da misurare"), 3, 0);
    p->addWidget(txtProfilesToMeasure, 3, 1);
    p->addWidget(label(Frame21, "STEP403", "Z"), 4, 0);
    p->addWidget(field(Frame21, txtProfilesHeight, ""), 4, 1);
    p->addWidget(label(Frame21, "STEP404", "Tipo della sezione"), 5, 0);
    p->addWidget(comboProfileType, 5, 1);
    p->addWidget(label(Frame21, "STEP405", "Tol. Sup."), 6, 0);
    p->addWidget(field(Frame21, txtUpTol, "0.01"), 6, 1);
    p->addWidget(label(Frame21, "STEP406", "Tol. Inf."), 7, 0);
    p->addWidget(field(Frame21, txtLowTol, "-0.01"), 7, 1);
    p->addWidget(comboProfileRefIsMeasured, 8, 0, 1, 2);
    p->addWidget(label(Frame21, "STEP505", "Amp. errore"), 9, 0);
    p->addWidget(field(Frame21, txtAmpProf, "100"), 9, 1);

    // Helix
    QGridLayout* h = section(frameLead, page(frameLead), chkMeaLead, Frame41, 4);
    comboMeaModeLead = new QComboBox(Frame41);
    txtLeadsToMeasure = new QComboBox(Frame41);
    comboCenLead1 = new QComboBox(Frame41);
    comboCenLead2 = new QComboBox(Frame41);
    Command1 = new QPushButton(QStringLiteral("AL."), Frame41);
    h->addWidget(label(Frame41, "G10", "Modalità misura"), 0, 0);
    h->addWidget(comboMeaModeLead, 0, 1, 1, 2);
    h->addWidget(label(Frame41, "G11", "Densità punti"), 1, 0);
    h->addWidget(field(Frame41, txtDensLead, "2"), 1, 1, 1, 2);
    h->addWidget(label(Frame41, "G12", "Vel:"), 2, 0);
    h->addWidget(field(Frame41, txtVelLead, "10"), 2, 1, 1, 2);
    h->addWidget(label(Frame41, "STEP502", "Fianchi da misurare"), 3, 0);
    h->addWidget(txtLeadsToMeasure, 3, 1, 1, 2);
    h->addWidget(label(Frame41, "STEP503", "Scarto inizo/fine"), 4, 0);
    h->addWidget(field(Frame41, txtDiscardAreaLead, "5"), 4, 1, 1, 2);
    h->addWidget(label(Frame41, "STEP504", "Tip Change Acc. Angle (+/-)"), 5, 0);
    h->addWidget(field(Frame41, txtTipChangeAccFactor, "0"), 5, 1);
    h->addWidget(field(Frame41, txtTipChangeAccFactor2, "0"), 5, 2);
    h->addWidget(label(Frame41, "STEP505", "Amp. errore Form"), 6, 0);
    h->addWidget(field(Frame41, txtAmpHelixForm, "100"), 6, 1, 1, 2);
    QLabel* labAmpHelixAngle = label(Frame41, "STEP507", "Amp. errore Ang.");
    h->addWidget(labAmpHelixAngle, 7, 0);
    h->addWidget(field(Frame41, txtAmpHelixAngle, "100"), 7, 1, 1, 2);
    labAmpHelixAngle->hide();
    txtAmpHelixAngle->hide();
    h->addWidget(label(Frame41, "STEP506", "Misura su punti:"), 8, 0);
    h->addWidget(comboCenLead1, 8, 1);
    h->addWidget(comboCenLead2, 8, 2);
    h->addWidget(Command1, 9, 1);
    Draw2D3 = new plotwerk::Draw2D(Frame41);
    Draw2D3->setMinimumSize(260, 220);
    h->addWidget(Draw2D3, 0, 3, 10, 1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Pitch
    QGridLayout* t = section(framePitch, page(framePitch), chkMeaPitch, Frame51, 5);
    r = rows(t, Frame51, 0,
             {{&txtPitchTolCum, "STEP602", "Fp", "0"}, {&txtPitchTolFp, "STEP603", "fp", "0"}, {&txtPitchTolFu, "STEP604", "fu", "0"}});
    t->addWidget(label(Frame51, "STEP505", "Amp. errore"), r, 0);
    t->addWidget(field(Frame51, txtAmpPitch, "100"), r++, 1);
    t->addWidget(label(Frame51, "G18", "Quota Z di misura = Quota Z misura profilo!"), r, 0, 1, 2);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(RotorText("G02", "Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectors);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    mnuS = new QMenu(QStringLiteral("Show"), this);
    mnuS1 = mnuS->addAction(QStringLiteral("Profile"));
    mnuS2 = mnuS->addAction(QStringLiteral("Rotor"));
    mnuS->addSeparator();
    mnuS3 = mnuS->addAction(QStringLiteral("Rotate"));
    connect(mnuS1, &QAction::triggered, this, [this] { DrawProfilePreview(); });
    connect(mnuS2, &QAction::triggered, this, [this] { DrawRotorSectionPreview(); });
    connect(mnuS3, &QAction::triggered, this, [this] { RotateMode = true; });

    connect(comboCRV, &QComboBox::activated, this, [this] { comboCRV_Click(); });
    for (QComboBox* cen : {comboCen1, comboCen2})
        connect(cen, &QComboBox::currentIndexChanged, this, [this] { DrawProfilePreview(); });
    for (QComboBox* cen : {comboCenLead1, comboCenLead2})
        connect(cen, &QComboBox::currentIndexChanged, this, [this] { DrawLeadPointsPreview(); });
    connect(txtID, &QLineEdit::textEdited, this,
            [this](const QString& id) { setWindowTitle(RotorText("G06", "Dialog Caption") + QLatin1Char(' ') + id); });
    connect(Draw2D2, &plotwerk::Draw2D::MouseUp1, this,
            [this](int& button, int& shift, double x, double y) { MouseUp1(button, shift, x, y); });
    connect(Draw2D2, &plotwerk::Draw2D::MouseMove1, this,
            [this](int& button, int& shift, double x, double y) { MouseMove1(button, shift, x, y); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSCRCOMPNew::fillCaptionsAndLists()
{
    const struct {
        const char *key, *caption;
    } pageCaptions[] = {{"STEP1", "Geometria"}, {"STEP2", "Configurazione"}, {"STEP3", "Allineamento"},
                        {"STEP4", "Profilo"},   {"STEP5", "Elica"},          {"STEP6", "Divisione"}};
    for (int i = 0; i < 6; ++i) {
        const QString text = RotorText(pageCaptions[i].key, pageCaptions[i].caption);
        Option1[static_cast<size_t>(i)]->setText(text);
        const int b = Jorn_ToolBar1->AddButton(text, QString::fromLatin1(pageCaptions[i].key), text);
        Jorn_ToolBar1->Button(b)->setCheckable(true);
    }
    Jorn_ToolBar1->Button(1)->setChecked(true);
    Jorn_ToolBar1->repaint();

    frameGeometry->setTitle(RotorText("STEP101", "Dati Particolare"));
    frameSettings->setTitle(RotorText("STEP201", "Configurazione Misura"));
    frameAlignment->setTitle(RotorText("STEP301", "Allineamento"));
    frameProfile->setTitle(RotorText("STEP401", "Parametri misura profilo"));
    frameLead->setTitle(RotorText("STEP501", "Parametri misura passo"));
    framePitch->setTitle(RotorText("STEP601", "Divisione circolare"));

    comboLeadIsLeft->addItems({RotorText("G04", "Left"), RotorText("G05", "Right")});
    for (QComboBox* mode : {comboAlignMode, comboMeaModeProfile, comboMeaModeLead})
        mode->addItems({RotorText("G07", "Points"), RotorText("G08", "Defined scan"), RotorText("G09", "Scan")});
    comboProfileType->addItems({RotorText("G13", "Section type 1"), RotorText("G14", "Section type 2")});
    comboProfileRefIsMeasured->addItems({RotorText("STEP4071", "Reference: nominal"), RotorText("STEP4072", "Reference: measured")});
    for (QComboBox* count : {txtProfilesToMeasure, txtLeadsToMeasure}) count->addItems({QStringLiteral("1"), QStringLiteral("All")});
    const struct {
        QComboBox* list;
        int index;
    } starts[] = {{comboLeadIsLeft, 0},  {comboAlignMode, 0},       {comboMeaModeProfile, 1},      {comboMeaModeLead, 1},
                  {comboProfileType, 0}, {comboProfileRefIsMeasured, 1}, {txtProfilesToMeasure, 0}, {txtLeadsToMeasure, 0}};
    for (const auto& s : starts) s.list->setCurrentIndex(s.index);
}

int frmSCRCOMPNew::PageInView() const
{
    return pages_->currentIndex();
}

void frmSCRCOMPNew::ShowPage(int page)
{
    if (page >= 0 && page < pages_->count())
        pages_->setCurrentIndex(page);
}

void frmSCRCOMPNew::Jorn_ToolBar1_ButtonClick(int button)
{
    for (int b = 1; b <= 6; ++b)
        if (QAction* a = Jorn_ToolBar1->Button(b))
            a->setChecked(b == button);
    Jorn_ToolBar1->repaint();
    ShowPage(button - 1);
    if (button == 3)
        DrawAlignmentPreview();
}

void frmSCRCOMPNew::SectionCheck_Click(int page)
{
    const struct {
        QCheckBox* check;
        QWidget* inner;
    } sections[] = {{chkMeaAlign, Frame31}, {chkMeaProfile, Frame21}, {chkMeaLead, Frame41}, {chkMeaPitch, Frame51}};
    if (page < 2 || page > 5)
        return;
    const auto& s = sections[page - 2];
    const bool on = s.check->isChecked();
    s.inner->setVisible(on);
    QRadioButton* button = Option1[static_cast<size_t>(page)];
    QPalette colours = button->palette();
    colours.setColor(QPalette::Window, on ? QColor(0, 255, 0) : QColor(100, 100, 10));
    button->setPalette(colours);
}

void frmSCRCOMPNew::startNewRotor()
{
    if (probe::LoadCurrentConfiguration(*cfg_))
        cfg_->DrawCFG(*Draw2D1, cfg_->CfgName);
    for (QCheckBox* c : {chkMeaProfile, chkMeaLead, chkMeaAlign, chkMeaPitch}) c->setChecked(true);
    for (int page : {3, 4, 2, 5}) SectionCheck_Click(page);
    labPoints->clear();
}

void frmSCRCOMPNew::loadRotor()
{
    // A fresh record: keys absent from an older file must not keep another rotor's values.
    rotor_ = rotor::clsSCRCOMP();
    std::string error;
    const QString path = rotor::RotorFilePath(rotor::RotorFolder(), editName_);
    readOnlyInPart_ = !rotor_.LoadSCRCOMP(path.toStdString(), &error);
    if (readOnlyInPart_)
        platform::MsgBox(QString::fromStdString(error), platform::vbExclamation);
    QString why;
    const QString pointFile = editorPointFile(&why);
    if (!pointFile.isEmpty() && rotor_.ExportFile(pointFile.toStdString(), &error))
        loadProfileFile(pointFile);
    else
        platform::MsgBox(why.isEmpty() ? QString::fromStdString(error) : why, platform::vbExclamation);
    Draw2D2->LoadPseqName(rotor::kRotorProfileName);
    FillPointCombos(Draw2D2->CountLines());

    const rotor::clsSCRCOMP& s = rotor_;
    txtID->setText(QString::fromStdString(s.ID));
    labPoints->setText(QStringLiteral("( N = %1 )").arg(s.CountLines()));
    comboLeadIsLeft->setCurrentIndex(s.LeadIsLeft);
    txtLeadsNumber->setText(QString::number(s.LeadsNumber));
    if (s.Prehit_aln <= 0)
        rotor_.Prehit_aln = 4;
    if (s.Prehit <= 0)
        rotor_.Prehit = 2;
    const struct {
        QLineEdit* field;
        double value;
    } numbers[] = {{txtLength, s.Length},
                   {txtLead, s.Lead},
                   {txtDExt, s.DExt},
                   {txtDInt, s.DInt},
                   {txtClear, s.Clearance},
                   {txtClearZ, s.ClearanceZ},
                   {txtPrehit_Aln, s.Prehit_aln},
                   {txtPrehit, s.Prehit},
                   {txtUpperDia, s.UpperDia},
                   {txtUpperDiaZ, s.UpperDiaZ},
                   {txtLowerDia, s.LowerDia},
                   {txtLowerDiaZ, s.LowerDiaZ},
                   {txtDensProfile, s.DensProfile},
                   {txtVelProfile, s.VelProfile},
                   {txtProfilesHeight, s.ProfilesHeight},
                   {txtUpTol, s.UpTol},
                   {txtLowTol, s.LowTol},
                   {txtAmpProf, s.AmpProf},
                   {txtDensLead, s.DensLead},
                   {txtVelLead, s.VelLead},
                   {txtDiscardAreaLead, s.DiscardAreaLead},
                   {txtTipChangeAccFactor, s.TipChangeAccAngle},
                   {txtTipChangeAccFactor2, s.TipChangeAccAngle2},
                   {txtAmpHelixForm, s.AmpHelixForm},
                   {txtAmpHelixAngle, s.AmpHelixAngle},
                   {txtPitchTolCum, s.PitchTolCum},
                   {txtPitchTolFp, s.PitchTolFp},
                   {txtPitchTolFu, s.PitchTolFU},
                   {txtAmpPitch, s.AmpPitch}};
    for (const auto& n : numbers) n.field->setText(editorFixed5(n.value));
    // A value outside a list leaves it without a selection.
    const auto listIndex = [](QComboBox* list, double shown) {
        const int i = editorWhole(shown);
        list->setCurrentIndex(i >= 0 && i < list->count() ? i : -1);
    };
    listIndex(comboCen1, s.Cen1 - 1);
    listIndex(comboCen2, s.Cen2 - 1);
    listIndex(comboCenLead1, s.CenLead1 - 1);
    listIndex(comboCenLead2, s.CenLead2 - 1);
    listIndex(comboAlignMode, s.AlignMode);
    listIndex(comboMeaModeProfile, s.MeaModeProfile);
    listIndex(comboMeaModeLead, s.MeaModeLead);
    listIndex(comboProfileType, s.ProfileType);
    listIndex(comboProfileRefIsMeasured, s.ProfileRefIsMeasured);
    listIndex(txtProfilesToMeasure, numtext::ParseFileNumber(QString::fromStdString(s.ProfilesToMeasure)) - 1);
    listIndex(txtLeadsToMeasure, numtext::ParseFileNumber(QString::fromStdString(s.LeadsToMeasure)) - 1);

    cfg_->CfgName = QString::fromStdString(s.ProbeCFG);
    if (!cfg_->CfgName.isEmpty() && cfg_->Load(probe::ConfigurationPath(cfg_->CfgName))) {
        cfg_->CfgName = QString::fromStdString(s.ProbeCFG);
        cfg_->DrawCFG(*Draw2D1, cfg_->CfgName);
        probe::SetCurrentConfiguration(cfg_->CfgName);
    }

    chkMeaProfile->setChecked(s.MeaProfile != 0);
    chkMeaLead->setChecked(s.MeaLead != 0);
    chkMeaAlign->setChecked(s.MeaAlign != 0);
    chkMeaPitch->setChecked(s.MeaPitch != 0);
    for (int page : {3, 4, 2, 5}) SectionCheck_Click(page);
}

void frmSCRCOMPNew::loadProfileFile(const QString& pointFile)
{
    for (plotwerk::Draw2D* d : {Draw2D2, Draw2D3}) {
        d->LoadFile(pointFile, rotor::kRotorProfileName, kEditorPointColumns);
        d->LoadPseqName(rotor::kRotorProfileName);
    }
    const auto loaded = Draw2D2->PeekPseqName(rotor::kRotorProfileName);
    profileAsLoaded_ = loaded ? std::make_unique<plotwerk::PSeq>(*loaded) : nullptr;
    profileTurn_ = 0;
    turnPending_ = false;
}

void frmSCRCOMPNew::comboCRV_Click()
{
    const QString name = comboCRV->currentText();
    core::MainWindowLink* main = core::mainWindow();
    if (name.isEmpty() || !main)
        return;
    plotwerk::Draw2D& doc = main->Draw2D1();
    if (!doc.HasPseqName(name)) {
        platform::MsgBox(QStringLiteral("The curve %1 is not in the document.").arg(name), platform::vbExclamation);
        return;
    }
    QString why;
    const QString pointFile = editorPointFile(&why);
    if (pointFile.isEmpty()) {
        platform::MsgBox(why, platform::vbExclamation);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile::remove(pointFile);
    if (doc.ExportFile(pointFile, name, kEditorPointColumns))
        loadProfileFile(pointFile);
    FillPointCombos(doc.CountLines());
    Draw2D2->LoadPseqName(rotor::kRotorProfileName);
    const double r1 = Draw2D2->FindExtRad(QStringLiteral("XY"), QStringLiteral("MIN"));
    const double r2 = Draw2D2->FindExtRad(QStringLiteral("XY"), QStringLiteral("MAX"));
    txtDInt->setText(editorFixed5(2 * r1));
    txtDExt->setText(editorFixed5(2 * r2));
    QApplication::restoreOverrideCursor();
    labPoints->setText(QStringLiteral("( N = %1 )").arg(Draw2D2->CountLines()));
}

void frmSCRCOMPNew::FillPointCombos(int PointCount)
{
    QComboBox* const lists[] = {comboCen1, comboCen2, comboCenLead1, comboCenLead2};
    {
        const QSignalBlocker b1(comboCen1), b2(comboCen2), b3(comboCenLead1), b4(comboCenLead2);
        QStringList numbers;
        for (int i = 1; i <= PointCount; ++i) numbers << QString::number(i);
        for (QComboBox* l : lists) {
            l->clear();
            l->addItems(numbers);
            l->setCurrentIndex(-1);
        }
    }
    // Fewer than 2 points: what exists is selected.
    const rotor::RotorCentring c = rotor::DefaultCentring(PointCount);
    const int first = static_cast<int>(std::min<long long>(c.first, PointCount)) - 1;
    const int second = static_cast<int>(std::min<long long>(c.second, PointCount)) - 1;
    comboCen1->setCurrentIndex(first);
    comboCenLead1->setCurrentIndex(first);
    comboCen2->setCurrentIndex(second);
    comboCenLead2->setCurrentIndex(second);
}

void frmSCRCOMPNew::Command1_Click()
{
    comboCenLead1->setCurrentIndex(comboCen1->currentIndex());
    comboCenLead2->setCurrentIndex(comboCen2->currentIndex());
}

void frmSCRCOMPNew::cmdChangePrbCfg_Click()
{
    probe::ChangeProbeConfiguration(this, *cfg_, *Draw2D1);
}

// ---- Previews ---------------------------------------------------------------------------

void frmSCRCOMPNew::DrawAlignmentPreview()
{
    double v[6];
    QLineEdit* const fields[] = {txtUpperDia, txtLowerDia, txtUpperDiaZ, txtLowerDiaZ, txtDExt, txtLength};
    for (int i = 0; i < 6; ++i)
        if (!engine::IsNumericText(fields[i]->text(), &v[i]))
            return;
    rotor::DrawAlignmentSketch(*Draw2D4, {v[0], v[1], v[2], v[3], v[4], v[5]});
}

void frmSCRCOMPNew::DrawProfilePreview()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rotor::DrawProfileWithPoints(*Draw2D2, comboCen1->currentIndex() + 1, comboCen2->currentIndex() + 1);
    QApplication::restoreOverrideCursor();
}

void frmSCRCOMPNew::DrawLeadPointsPreview()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rotor::DrawProfileWithPoints(*Draw2D3, comboCenLead1->currentIndex() + 1, comboCenLead2->currentIndex() + 1);
    QApplication::restoreOverrideCursor();
}

void frmSCRCOMPNew::DrawRotorSectionPreview()
{
    const auto lobes = editorFieldValue(txtLeadsNumber);
    const auto count = lobes ? rotor::LobeCountFromValue(*lobes) : std::nullopt;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rotor::DrawRotorSection(*Draw2D2, count.value_or(0));
    QApplication::restoreOverrideCursor();
}

void frmSCRCOMPNew::MouseUp1(int Button, int, double x, double y)
{
    const bool haveProfile = Draw2D2->LoadPseqName(rotor::kRotorProfileName);
    if (Button == 2 && haveProfile && !modOthers::EvaluateExpression(txtLeadsNumber->text()).isError()) {
        runPopup(*mnuS);
        RotRefX = x;
        RotRefY = y;
    }
    if (Button == 1)
        RotateMode = false;
}

void frmSCRCOMPNew::MouseMove1(int, int, double x, double y)
{
    if (!RotateMode || !profileAsLoaded_)
        return;
    profileTurn_ = rotor::NetTurn(profileTurn_ + rotor::PointerTurn(RotRefX, RotRefY, x, y));
    RotRefX = x;
    RotRefY = y;
    if (!turnPending_) {
        turnPending_ = true;
        QTimer::singleShot(0, this, [this] { FlushProfileTurn(); });
    }
}

void frmSCRCOMPNew::FlushProfileTurn()
{
    if (!turnPending_ || !profileAsLoaded_)
        return;
    turnPending_ = false;
    rotor::TurnStoredProfile(*Draw2D2, *profileAsLoaded_, profileTurn_);
    DrawRotorSectionPreview();
    ++rotationRedraws_;
}

// ---- OK ---------------------------------------------------------------------------------

bool frmSCRCOMPNew::checkNumericField(QLineEdit* field)
{
    if (!modOthers::EvaluateExpression(field->text()).isError())
        return true;
    QString text = engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!"));
    if (const QString caption = editorFieldCaption(field); !caption.isEmpty())
        text += QStringLiteral(" (") + caption + QLatin1Char(')');
    platform::MsgBox(text, platform::vbOKOnly);
    field->setFocus();
    field->setSelection(0, static_cast<int>(field->text().size()));
    return false;
}

bool frmSCRCOMPNew::checkFields(int page, std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* f : fields) {
        if (!checkNumericField(f)) {
            ShowPage(page);
            Option1[static_cast<size_t>(page)]->setChecked(true);
            return false;
        }
    }
    return true;
}

void frmSCRCOMPNew::refuseOnPage(int page, QWidget* focus, const QString& message)
{
    platform::MsgBox(message, platform::vbExclamation);
    ShowPage(page);
    Option1[static_cast<size_t>(page)]->setChecked(true);
    focus->setFocus();
}

bool frmSCRCOMPNew::OKButton_Click()
{
    FlushProfileTurn();
    txtID->setText(QString::fromStdString(rotor::CleanRotorId(txtID->text().toStdString())));
    if (txtID->text().isEmpty()) {
        refuseOnPage(0, txtID, QStringLiteral("ID?"));
        return false;
    }
    if (rotor::RotorIdHasControlCharacter(txtID->text().toStdString())) {
        refuseOnPage(0, txtID, QStringLiteral("The ID must not hold a control character."));
        return false;
    }
    if (!Draw2D2->LoadPseqName(rotor::kRotorProfileName)) {
        refuseOnPage(0, comboCRV, QStringLiteral("No points loaded"));
        return false;
    }
    if (Draw2D2->CountLines() < 10) {
        refuseOnPage(0, comboCRV, QStringLiteral("Few points for profile (must be greater than 9)"));
        return false;
    }
    if (!checkFields(0, {txtLeadsNumber, txtDExt, txtDInt, txtLead, txtLength}))
        return false;
    // A lobe count below 1 or a lead of 0 divides by zero in the previews, the part program
    // and the evaluations; a count past the bound would have them loop for ever.
    if (const std::string why = rotor::LobeCountProblem(*editorFieldValue(txtLeadsNumber)); !why.empty()) {
        refuseOnPage(0, txtLeadsNumber, QString::fromStdString(why));
        return false;
    }
    if (*editorFieldValue(txtLead) == 0) {
        refuseOnPage(0, txtLead, QStringLiteral("The lead must not be 0."));
        return false;
    }
    if (!checkFields(1, {txtClear, txtClearZ}))
        return false;
    if (chkMeaAlign->isChecked() &&
        !checkFields(2, {txtUpperDia, txtUpperDiaZ, txtLowerDia, txtLowerDiaZ, txtPrehit_Aln, txtPrehit}))
        return false;
    if (chkMeaProfile->isChecked() &&
        !checkFields(3, {txtDensProfile, txtVelProfile, txtProfilesHeight, txtLowTol, txtUpTol, txtAmpProf}))
        return false;
    if (chkMeaLead->isChecked() && !checkFields(4, {txtDiscardAreaLead, txtDensLead, txtVelLead, txtAmpHelixAngle,
                                                     txtAmpHelixForm, txtTipChangeAccFactor, txtTipChangeAccFactor2}))
        return false;
    if (chkMeaPitch->isChecked() && !checkFields(5, {txtPitchTolCum, txtPitchTolFp, txtPitchTolFu, txtAmpPitch}))
        return false;
    if (!saveRotor())
        return false;
    editName_ = QString::fromStdString(rotor_.ID);
    accept();
    return true;
}

bool frmSCRCOMPNew::saveRotor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rotor::clsSCRCOMP r = rotor_;
    Draw2D2->LoadPseqName(rotor::kRotorProfileName);
    r.InitPoints();
    const int n = Draw2D2->CountLines();
    for (int i = 1; i <= n; ++i) {
        double x, y, z, u, v, w, d, ut, lt;
        Draw2D2->GetLine(i, x, y, z, u, v, w, d, ut, lt);
        r.AddPoint(x, y, z, u, v, w, ut, lt, d);
    }
    // A field that does not evaluate (on a switched-off page) keeps the property.
    const auto set = [](QLineEdit* f, auto& property, auto convert) {
        if (const auto v = editorFieldValue(f))
            property = convert(*v);
    };
    const auto plain = [](double v) { return v; };
    const auto absolute = [](double v) { return std::abs(v); };
    r.ID = txtID->text().toStdString();
    r.LeadIsLeft = comboLeadIsLeft->currentIndex();
    r.Cen1 = comboCen1->currentIndex() + 1;
    r.Cen2 = comboCen2->currentIndex() + 1;
    r.CenLead1 = comboCenLead1->currentIndex() + 1;
    r.CenLead2 = comboCenLead2->currentIndex() + 1;
    set(txtDensLead, r.DensLead, plain);
    set(txtDensProfile, r.DensProfile, plain);
    set(txtDExt, r.DExt, plain);
    set(txtDInt, r.DInt, plain);
    set(txtDiscardAreaLead, r.DiscardAreaLead, plain);
    set(txtLead, r.Lead, absolute);
    set(txtLeadsNumber, r.LeadsNumber, editorWhole);
    r.LeadsToMeasure = std::to_string(txtLeadsToMeasure->currentIndex() + 1);
    set(txtLength, r.Length, absolute);
    set(txtLowTol, r.LowTol, plain);
    r.MeaLead = chkMeaLead->isChecked() ? 1.0 : 0.0;
    r.MeaProfile = chkMeaProfile->isChecked() ? 1 : 0;
    r.MeaModeLead = comboMeaModeLead->currentIndex();
    r.MeaModeProfile = comboMeaModeProfile->currentIndex();
    r.ProbeCFG = cfg_->CfgName.toStdString();
    set(txtProfilesHeight, r.ProfilesHeight, plain);
    r.ProfileType = comboProfileType->currentIndex();
    r.ProfilesToMeasure = std::to_string(txtProfilesToMeasure->currentIndex() + 1);
    r.ProfileRefIsMeasured = comboProfileRefIsMeasured->currentIndex();
    set(txtUpTol, r.UpTol, plain);
    set(txtVelLead, r.VelLead, plain);
    set(txtVelProfile, r.VelProfile, plain);
    set(txtClear, r.Clearance, plain);
    set(txtClearZ, r.ClearanceZ, plain);
    set(txtUpperDia, r.UpperDia, plain);
    set(txtUpperDiaZ, r.UpperDiaZ, plain);
    set(txtLowerDia, r.LowerDia, plain);
    set(txtLowerDiaZ, r.LowerDiaZ, plain);
    r.MeaAlign = chkMeaAlign->isChecked() ? 1 : 0;
    r.AlignMode = comboAlignMode->currentIndex();
    r.MeaPitch = chkMeaPitch->isChecked() ? 1 : 0;
    set(txtPitchTolCum, r.PitchTolCum, plain);
    set(txtPitchTolFp, r.PitchTolFp, plain);
    set(txtPitchTolFu, r.PitchTolFU, plain);
    set(txtAmpProf, r.AmpProf, plain);
    set(txtAmpHelixAngle, r.AmpHelixAngle, plain);
    set(txtAmpHelixForm, r.AmpHelixForm, plain);
    set(txtAmpPitch, r.AmpPitch, plain);
    set(txtPrehit_Aln, r.Prehit_aln, plain);
    set(txtPrehit, r.Prehit, plain);
    set(txtTipChangeAccFactor, r.TipChangeAccAngle, plain);
    set(txtTipChangeAccFactor2, r.TipChangeAccAngle2, plain);
    QApplication::restoreOverrideCursor();

    // Saving over another rotor's file (a new rotor, a reused ID) asks first.
    const QString folder = rotor::RotorFolder();
    const QString target = rotor::RotorFilePath(folder, txtID->text());
    const bool ownFile = !editName_.isEmpty() && QFileInfo(target).fileName().compare(editName_, Qt::CaseInsensitive) == 0;
    if (!ownFile && QFile::exists(target) &&
        platform::MsgBox(QStringLiteral("%1 exists already. Replace it?").arg(txtID->text()),
                         platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
        return false;
    // Its own file read only in part: what the editor shows lacks the rest of the file.
    if (ownFile && readOnlyInPart_ && QFile::exists(target) &&
        platform::MsgBox(QStringLiteral("%1 could not be read whole: saving replaces all of it with what is shown "
                                        "here. Replace it?")
                             .arg(txtID->text()),
                         platform::vbYesNo | platform::vbExclamation) != platform::vbYes)
        return false;
    std::string error;
    if (!r.SaveSCRCOMP(target.toStdString(), &error)) {
        platform::MsgBox(QString::fromStdString(error), platform::vbExclamation);
        return false;
    }
    rotor_ = r;
    readOnlyInPart_ = false;
    return true;
}
