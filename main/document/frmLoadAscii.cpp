#include "document/frmLoadAscii.h"

#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/modOthers_text.h"
#include "document/AsciiInterpreter.h"
#include "document/AsciiPointGrid.h"
#include "document/DocumentHost.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <vector>

namespace document {
namespace {

using engine::KeyText;

const char* const kFieldLetters[] = {"X", "Y", "Z", "I", "J", "K", "D", "UT", "LT"};

// In a macro line "," separates the arguments: it is recorded as the character of code 14.
QString forMacro(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QChar(14));
    return t;
}

QComboBox* combo(QWidget* parent, const QStringList& presets, const QString& preset, const QString& key)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(presets);
    c->setCurrentText(preset);
    const QString stored = engine::DefaultsSetting(key);
    if (!stored.isEmpty())
        c->setCurrentText(stored);
    return c;
}

QString gridPattern() { return modOthers::DecimalsFormat(core::AppSettings.Decimals + 1); }

} // namespace

frmLoadAscii::frmLoadAscii(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("FLA"), QStringLiteral("Import of a Generic ASCII File")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("FLA01"), QStringLiteral("ASCII File with Point Data")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("FLA0102"), QStringLiteral("File Name :")), Frame1);
    Text1 = new QLineEdit(Frame1);
    Command2 = new QPushButton(Frame1);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Command2->setToolTip(KeyText(QStringLiteral("MF02"), QStringLiteral("Open")));
    Check1 = new QCheckBox(KeyText(QStringLiteral("G38"), QStringLiteral("Ask for file name")), Frame1);
    Label4 = new QLabel(KeyText(QStringLiteral("FLA0101"), QStringLiteral("Filter:")), Frame1);
    Combo5 = new QComboBox(Frame1);
    Combo5->setEditable(true);
    Combo5->addItems({QStringLiteral("*.xyz"), QStringLiteral("*.dat"), QStringLiteral("*.txt"),
                      QStringLiteral("*.csv"), QStringLiteral("*.*")});
    Combo5->setCurrentText(QStringLiteral("*.*"));
    Dir1 = new QListWidget(Frame1);
    File1 = new QListWidget(Frame1);
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setFont(QFont(core::AppSettings.DIMFontName));

    Frame2 = new QGroupBox(KeyText(QStringLiteral("FLA02"), QStringLiteral("Interpret data as stated here")), this);
    Label2 = new QLabel(KeyText(QStringLiteral("FLA0201"), QStringLiteral("Start at Line:")), Frame2);
    Text4 = new QLineEdit(Frame2);
    Label3 = new QLabel(KeyText(QStringLiteral("FLA0202"), QStringLiteral("End at Line:")), Frame2);
    Text5 = new QLineEdit(Frame2);
    Label8 = new QLabel(KeyText(QStringLiteral("FLA0203"), QStringLiteral("Use columns:")), Frame2);
    Combo3 = combo(Frame2, {QStringLiteral("1,2"), QStringLiteral("1,2,3"), QStringLiteral("1,2,3,4,5,6 "),
                            QStringLiteral("1,2,3,4,5,6,7 ")},
                   QStringLiteral("1,2,3"), QStringLiteral("ASCIILoad_Columns"));
    Label9 = new QLabel(KeyText(QStringLiteral("FLA0204"), QStringLiteral("for fields:")), Frame2);
    Combo4 = combo(Frame2, {QStringLiteral("X,Y"), QStringLiteral("X,Y,Z"), QStringLiteral("X,Y,Z,I,J,K"),
                            QStringLiteral("X,Y,Z,I,J,K,D"), QStringLiteral("R,A"), QStringLiteral("R,A,Z")},
                   QStringLiteral("X,Y,Z"), QStringLiteral("ASCIILoad_Fields"));
    Label5 = new QLabel(KeyText(QStringLiteral("FLA0205"), QStringLiteral("Decimal separator:")), Frame2);
    Combo1 = combo(Frame2, {QStringLiteral("."), QStringLiteral(",")}, QStringLiteral("."),
                   QStringLiteral("ASCIILoad_DecSep"));
    Label6 = new QLabel(KeyText(QStringLiteral("FLA0206"), QStringLiteral("Value separator:")), Frame2);
    Combo2 = combo(Frame2, {QStringLiteral(","), QStringLiteral(";"), QStringLiteral(" "), QStringLiteral("Tab")},
                   QStringLiteral(","), QStringLiteral("ASCIILoad_ValSep"));
    chkDoubledLines = new QCheckBox(QStringLiteral("Doubled lines"), Frame2);
    bool numeric = false;
    const int doubled = engine::DefaultsSetting(QStringLiteral("ASCIILoad_Doubled")).toInt(&numeric);
    chkDoubledLines->setChecked(numeric && doubled != 0);
    Command1 = new QPushButton(KeyText(QStringLiteral("FLA0207"), QStringLiteral("Interpret")), Frame2);
    ProgressBar1 = new QProgressBar(Frame2);
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), Frame2);
    cmdCancel->hide();

    MSFlexGrid1 = new AsciiPointGrid(this);
    Label10 = new QLabel(this);
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    Label7 = new QLabel(KeyText(QStringLiteral("FLA03"), QStringLiteral("Point Sequence Name:")), this);
    txtName = new QLineEdit(this);
    butAccept = new QPushButton(KeyText(QStringLiteral("FLA04"), QStringLiteral("Accept")), this);
    butClose = new QPushButton(KeyText(QStringLiteral("FLA05"), QStringLiteral("Close")), this);
    mnuSetField = new QMenu(QStringLiteral("PM"), this);
    mnuSetField1 = mnuSetField->addAction(KeyText(QStringLiteral("FLAM03"), QStringLiteral("Set Field")));
    mnuSetField2 = mnuSetField->addAction(KeyText(QStringLiteral("FLAM04"), QStringLiteral("Delete Line")));

    // Recorded interpretations always cover the whole file.
    Check1->setVisible(core::MacroRecordingFlag);
    Text4->setEnabled(!core::MacroRecordingFlag);
    Text5->setEnabled(!core::MacroRecordingFlag);

    auto* f1 = new QGridLayout(Frame1);
    f1->addWidget(Label1, 0, 0);
    f1->addWidget(Text1, 0, 1, 1, 2);
    f1->addWidget(Command2, 0, 3);
    f1->addWidget(Check1, 1, 0, 1, 2);
    f1->addWidget(Label4, 1, 2);
    f1->addWidget(Combo5, 1, 3);
    f1->addWidget(Dir1, 2, 0, 1, 2);
    f1->addWidget(File1, 2, 2, 1, 2);
    auto* f2 = new QGridLayout(Frame2);
    f2->addWidget(Label2, 0, 0);
    f2->addWidget(Text4, 0, 1);
    f2->addWidget(Label3, 0, 2);
    f2->addWidget(Text5, 0, 3);
    f2->addWidget(Label8, 1, 0);
    f2->addWidget(Combo3, 1, 1);
    f2->addWidget(Label9, 1, 2);
    f2->addWidget(Combo4, 1, 3);
    f2->addWidget(Label5, 2, 0);
    f2->addWidget(Combo1, 2, 1);
    f2->addWidget(Label6, 2, 2);
    f2->addWidget(Combo2, 2, 3);
    f2->addWidget(chkDoubledLines, 3, 0, 1, 2);
    f2->addWidget(Command1, 3, 3);
    f2->addWidget(ProgressBar1, 4, 0, 1, 3);
    f2->addWidget(cmdCancel, 4, 3);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame1, 0, 0);
    grid->addWidget(List1, 0, 1);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(MSFlexGrid1, 1, 1, 2, 1);
    grid->addWidget(Label10, 2, 0);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label7);
    bottom->addWidget(txtName);
    bottom->addStretch();
    bottom->addWidget(butAccept);
    bottom->addWidget(butClose);
    grid->addLayout(bottom, 3, 0, 1, 2);

    List1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this] { readFile(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(Combo5, &QComboBox::currentTextChanged, this, [this] { ShowFolder(folder_); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        ShowFolder(QDir(folder_).absoluteFilePath(item->text()));
    });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { fileClicked(item->text()); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click_Macro(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(MSFlexGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { showGridMenu(p); });
    connect(mnuSetField1, &QAction::triggered, this, [this] { mnuSetField1_Click(); });
    connect(mnuSetField2, &QAction::triggered, this, [this] { mnuSetField2_Click(); });
    connect(butAccept, &QPushButton::clicked, this, [this] { butAccept_Click_macro(); });
    connect(butClose, &QPushButton::clicked, this, [this] { butClose_Click(); });
    ShowFolder(QDir::currentPath());
    engine::CentreOnScreen(*this);
}

frmLoadAscii::~frmLoadAscii() = default;

void frmLoadAscii::ShowFolder(const QString& folder)
{
    folder_ = QDir(folder).absolutePath();
    Dir1->clear();
    File1->clear();
    const QDir dir(folder_);
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDot, QDir::Name));
    QString pattern = Combo5->currentText().trimmed();
    if (pattern == QLatin1String("*.*") || pattern.isEmpty())
        pattern = QStringLiteral("*");
    QDir files(folder_, pattern, QDir::Name | QDir::IgnoreCase, QDir::Files);
    files.setNameFilters(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    File1->addItems(files.entryList());
}

void frmLoadAscii::fileClicked(const QString& name)
{
    Text1->setText(QDir(folder_).filePath(name));
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    txtName->setText(dot < 0 ? name : name.left(dot));
}

bool frmLoadAscii::ChooseFile()
{
    failure_.clear();
    if (!CD3.ShowOpen(this)) {
        failure_ = QStringLiteral("no file was chosen");
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        return false;
    }
    const QFileInfo chosen(CD3.FileName);
    Text1->setText(CD3.FileName);
    ShowFolder(chosen.absolutePath());
    const QList<QListWidgetItem*> found = File1->findItems(chosen.fileName(), Qt::MatchExactly);
    if (!found.isEmpty()) {
        File1->setCurrentItem(found.first());
        fileClicked(found.first()->text());
    }
    return true;
}

void frmLoadAscii::readFile()
{
    MSFlexGrid1->clearPoints();
    List1->clear();
    Label10->clear();
    lineCount_ = 0;
    const QString path = Text1->text();
    TextLines lines;
    // A path still being typed names no file yet: nothing to say. A file that is there but cannot
    // be read says why; under a replay a missing file stops the run with the reason.
    if (path.isEmpty() || (!QFileInfo(path).isFile() && !core::MacroRunningFlag))
        return;
    if (!OpenImportFile(path, lines))
        return;
    // The list shows the beginning of the first lines only; the rest is counted, not kept. A
    // line laid out whole would cost the list seconds and gigabytes per billion characters.
    QStringList entries;
    std::string_view line;
    while (lines.next(line)) {
        if (lines.lineNumber() > kPreviewLines)
            continue;
        QString entry = numtext::FormatIntZeroPad(static_cast<double>(lines.lineNumber()), 4) + QStringLiteral(" -> ")
                        + decodeLineStart(line, kPreviewLineBytes);
        if (line.size() > static_cast<size_t>(kPreviewLineBytes))
            entry += QStringLiteral(" ... [line cut, %1 bytes in all]").arg(static_cast<qulonglong>(line.size()));
        entries << entry;
    }
    lineCount_ = lines.lineNumber();
    List1->addItems(entries);
    if (lineCount_ > kPreviewLines) {
        // The mark of the cut file is no line of it: it cannot be selected as one.
        auto* more = new QListWidgetItem(
            QStringLiteral("... [file cut, %1 more lines]").arg(lineCount_ - kPreviewLines), List1);
        more->setFlags(Qt::ItemIsEnabled);
    }
    List1->setToolTip(lineCount_ > kPreviewLines
                          ? QStringLiteral("The first %1 of %2 lines").arg(kPreviewLines).arg(lineCount_)
                          : QString());
    Text4->setText(QStringLiteral("1"));
    Text5->setText(QString::number(lineCount_));
}

bool frmLoadAscii::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consumed either way: Enter in the list must not press a button of the dialog.
            takeSelectedLines();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoadAscii::takeSelectedLines()
{
    int first = -1, last = -1;
    int selected = 0;
    for (int i = 0; i < List1->count(); ++i) {
        if (!List1->item(i)->isSelected())
            continue;
        ++selected;
        if (first < 0)
            first = i;
        last = i;
    }
    if (selected < 2)
        return;
    Text4->setText(QString::number(first + 1));
    Text5->setText(QString::number(last + 1));
    Command1->setFocus();
}

void frmLoadAscii::MsFlexGridSub(double& xval, double& yval, double& zval, double& uval, double& vval,
                                 double& wval, double& dval, double& dut, double& dlt)
{
    MSFlexGrid1->appendPoint({xval, yval, zval, uval, vval, wval, dval, dut, dlt}, gridPattern());
}

void frmLoadAscii::setRunning(bool running)
{
    running_ = running;
    Frame1->setEnabled(!running);
    List1->setEnabled(!running);
    Command1->setEnabled(!running);
    MSFlexGrid1->setEnabled(!running);
    butAccept->setEnabled(!running);
    butClose->setEnabled(!running);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(running);
    cmdCancel->setVisible(running);
}

void frmLoadAscii::cmdCancel_Click() { cancel_ = true; }

void frmLoadAscii::reject()
{
    if (running_) {
        cancel_ = true;
        return;
    }
    QDialog::reject();
}

void frmLoadAscii::Command1_Click_Macro()
{
    if (lineCount_ == 0 || running_)
        return;
    failure_.clear();
    AsciiInterpretation how;
    const bool columnsOk = ParseColumnList(Combo3->currentText(), how.columns);
    how.fields = ParseFieldList(Combo4->currentText());
    if (!columnsOk || how.columns.size() != how.fields.size()) {
        // The key's text says what the lists must be; the detail says what these are.
        const QString detail =
            !columnsOk ? QStringLiteral("the column list \"%1\" is no list of at most nine whole numbers")
                             .arg(textparser::QuotedHead(Combo3->currentText()))
                       : QStringLiteral("%1 columns (\"%2\"), %3 fields (\"%4\")")
                             .arg(how.columns.size())
                             .arg(textparser::QuotedHead(Combo3->currentText()))
                             .arg(how.fields.size())
                             .arg(textparser::QuotedHead(Combo4->currentText()));
        warn(QStringLiteral("FLAM08"), QStringLiteral("The lists of columns and fields must have the same length!"),
             platform::vbOKOnly, detail);
        return;
    }
    how.decimalSeparator = Combo1->currentText();
    how.valueSeparator = ValueSeparatorOf(Combo2->currentText());
    const qint64 from = std::max<qint64>(1, Text4->text().trimmed().toLongLong());
    const qint64 to = std::min(lineCount_, Text5->text().trimmed().toLongLong());
    const bool doubled = chkDoubledLines->isChecked();
    Label10->setText(KeyText(QStringLiteral("FLAM06"), QStringLiteral("Interpreting data...")));

    // The file is read again as it is now; the worker reads it while this window keeps
    // answering and shows its progress.
    TextLines source;
    if (!OpenImportFile(Text1->text(), source))
        return;
    std::vector<AsciiPoint> points;
    AsciiSkippedLines skipped;
    std::atomic<int> permille{0};
    bool complete = false;
    cancel_ = false;
    const std::string_view text = source.text();
    QThread* worker = QThread::create([&] {
        complete = InterpretAsciiText(
            text, from, to, how, doubled, points, cancel_,
            [&permille](double share) { permille = static_cast<int>(share * 1000); }, &skipped);
    });
    setRunning(true);
    QEventLoop wait;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ProgressBar1->setValue(permille); });
    connect(worker, &QThread::finished, &wait, &QEventLoop::quit);
    tick.start(100);
    worker->start();
    wait.exec();
    worker->wait();
    delete worker;
    setRunning(false);

    if (!complete) {
        Label10->setText(KeyText(QStringLiteral("FLAM12"), QStringLiteral("Interpretation cancelled.")));
        failure_ = Label10->text();
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        return;
    }
    MSFlexGrid1->setPoints(std::move(points), gridPattern());
    const QString skippedText = SkippedLinesText(skipped);
    if (MSFlexGrid1->rowCount() > 0) {
        QString t = KeyText(QStringLiteral("FLAM07"), QStringLiteral("% points interpreted."));
        t.replace(QLatin1Char('%'), QString::number(MSFlexGrid1->rowCount()));
        Label10->setText(skippedText.isEmpty() ? t : t + QLatin1Char(' ') + skippedText);
        // The status line is read by nobody in an unattended run or while a macro plays: the
        // lines passed over are told where the run's messages go. They stay skipped.
        if (!skippedText.isEmpty() && core::NobodyToClick())
            core::TellWithoutBox(QStringLiteral("%1: %2").arg(Text1->text(), skippedText));
    } else {
        const QString t = KeyText(QStringLiteral("FLAM05"), QStringLiteral("No line could be interpreted!"));
        Label10->setText(skippedText.isEmpty() ? t : t + QLatin1Char(' ') + skippedText);
        failure_ = Label10->text();
        // A file of binary data reads as lines of nothing useful: say what it is.
        if (text.find('\0') != std::string_view::npos)
            failure_ += QStringLiteral(" The file holds binary data (NUL bytes), not lines of text.");
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
    }
}

void frmLoadAscii::showGridMenu(const QPoint& at)
{
    if (MSFlexGrid1->rowCount() <= 1)
        return;
    QSet<int> columns;
    for (const QTableWidgetSelectionRange& r : MSFlexGrid1->selectedRanges())
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c)
            columns.insert(c);
    mnuSetField1->setEnabled(columns.size() == 1);
    mnuSetField->popup(MSFlexGrid1->viewport()->mapToGlobal(at));
}

void frmLoadAscii::mnuSetField1_Click()
{
    QSet<int> columns;
    QList<int> rows;
    for (const QTableWidgetSelectionRange& r : MSFlexGrid1->selectedRanges()) {
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c)
            columns.insert(c);
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            rows << row;
    }
    if (columns.size() != 1) {
        warn(QStringLiteral("FLAM09"), QStringLiteral("Please select a single column!"), platform::vbOKOnly);
        return;
    }
    const int column = *columns.begin();
    if (column < 1 || column > 9 || rows.isEmpty())
        return;
    QString prompt = KeyText(QStringLiteral("FLAM10"), QStringLiteral("New value of %:"));
    prompt.replace(QLatin1Char('%'), QLatin1String(kFieldLetters[column - 1]));
    const QModelIndex current = MSFlexGrid1->currentIndex();
    const QString answer = platform::InputBox(prompt, QString(), current.isValid() ? current.data().toString() : QString());
    if (answer.isEmpty())
        return;
    bool ok = false;
    const double v = numtext::ParseUserNumber(answer, &ok);
    for (int row : rows)
        MSFlexGrid1->setCell(row, column, ok ? std::optional<double>(v) : std::nullopt, answer);
}

void frmLoadAscii::mnuSetField2_Click()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& r : MSFlexGrid1->selectedRanges())
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            rows << row;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // At least one row stays: the last of the selection counted from the end is kept.
    if (!rows.isEmpty() && rows.size() >= MSFlexGrid1->rowCount())
        rows.removeLast();
    MSFlexGrid1->removeRows(rows);
}

void frmLoadAscii::warn(const QString& key, const QString& fallback, int style, const QString& detail)
{
    const QString text = detail.isEmpty() ? KeyText(key, fallback) : KeyText(key, fallback) + QStringLiteral(" (") + detail + QLatin1Char(')');
    failure_ = text;
    ShowNote(text, style);
    if (core::MacroRunningFlag)
        core::MacroAbortFlag = true;
}

void frmLoadAscii::butAccept_Click_macro()
{
    const QString name = txtName->text();
    if (name.isEmpty()) {
        warn(QStringLiteral("FLAM01"), QStringLiteral("Please enter the name of the point sequence!"));
        return;
    }
    if (const QString refusal = engine::NewNameRefusal(name); !refusal.isEmpty()) {
        failure_ = refusal;
        ShowNote(refusal, platform::vbExclamation);
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        return;
    }
    const int rows = MSFlexGrid1->rowCount();
    if (rows < 1) {
        warn(QStringLiteral("FLAM02"), QStringLiteral("There are no points to accept!"));
        return;
    }
    plotwerk::PSeq element;
    std::vector<plotwerk::Point>& points = element.points();
    points.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        double v[9];
        if (!MSFlexGrid1->rowValues(row, v)) {
            QString t = KeyText(QStringLiteral("FLAM11"), QStringLiteral("The value in row % is not a number!"));
            failure_ = t.replace(QLatin1Char('%'), QString::number(row + 1));
            ShowNote(failure_, platform::vbExclamation);
            if (core::MacroRunningFlag)
                core::MacroAbortFlag = true;
            return;
        }
        AppendPoint(points, v);
    }
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    d.AdoptPSeq(std::move(element));
    SetImportAppearance(d);

    const QString valSep = Combo2->currentText();
    engine::RecordMacro(QStringLiteral("LoadASCII"), QStringLiteral("Start"), Text1->text(),
                        Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("  LoadASCII"), QStringLiteral("  Interpret"), Text4->text(), Text5->text(),
                        forMacro(Combo3->currentText()), forMacro(Combo4->currentText()),
                        forMacro(Combo1->currentText()), forMacro(valSep),
                        chkDoubledLines->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("  LoadASCII"), QStringLiteral("  Created"), name);
    engine::RecordMacro(QStringLiteral("LoadASCII"), QStringLiteral("End"));

    d.SavePseq(name);
    main->ActiveName() = name;
    main->List_UpDate();
    MSFlexGrid1->setPoints({}, gridPattern());
    d.LoadPseqName(name);
    if (DocumentHost* host = documentHost())
        host->AutoWorkPlane();
}

void frmLoadAscii::butClose_Click()
{
    engine::SaveDefaultsSetting(QStringLiteral("ASCIILoad_DecSep"), Combo1->currentText());
    engine::SaveDefaultsSetting(QStringLiteral("ASCIILoad_ValSep"), Combo2->currentText());
    engine::SaveDefaultsSetting(QStringLiteral("ASCIILoad_Columns"), Combo3->currentText());
    engine::SaveDefaultsSetting(QStringLiteral("ASCIILoad_Fields"), Combo4->currentText());
    engine::SaveDefaultsSetting(QStringLiteral("ASCIILoad_Doubled"),
                                chkDoubledLines->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    accept();
}

} // namespace document
