#include "document/frmMTCImport.h"

#include "common/textparser/Parser.h"
#include "core/MainWindowLink.h"
#include "document/ImportDialogSupport.h"
#include "document/ImportSupport.h"
#include "document/MillingPathBlocks.h"
#include "document/TextLines.h"
#include "document/modSpecialImport.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

// The format of the file's first line: 0 centre, 1 radius, -1 neither (or no line).
int formatOfFirstLine(const QString& path)
{
    document::TextLines lines;
    std::string_view first;
    if (!lines.open(path) || !lines.next(first))
        return -1;
    const QString line = document::decodeLine(first);
    if (document::MatchesLike(line, document::BlockPattern(document::MillingFormat::Centre)))
        return 0;
    if (document::MatchesLike(line, document::BlockPattern(document::MillingFormat::Radius)))
        return 1;
    return -1;
}

} // namespace

frmMTCImport::frmMTCImport(QWidget* parent) : QDialog(parent), path_(document::ContourImportPath)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("ICIR"), QStringLiteral("Milling Path (Circular)")));

    Frame1 = new QGroupBox(KeyText(QStringLiteral("ICIR04"), QStringLiteral("Parameters")), this);
    Label2 = new QLabel(KeyText(QStringLiteral("ICIR01"), QStringLiteral("Element name")), Frame1);
    Text1 = new QLineEdit(Frame1);
    Label3 = new QLabel(KeyText(QStringLiteral("ICIR02"), QStringLiteral("Point density (points/mm)")), Frame1);
    Text2 = new QLineEdit(Frame1);
    Label4 = new QLabel(KeyText(QStringLiteral("ICIR03"), QStringLiteral("Data type")), Frame1);
    Combo2 = new QComboBox(Frame1);
    auto* form = new QFormLayout(Frame1);
    form->addRow(Label2, Text1);
    form->addRow(Label3, Text2);
    form->addRow(Label4, Combo2);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    connect(OKButton, &QPushButton::clicked, this, &frmMTCImport::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Combo2->addItems({QStringLiteral("G0#X#Y#R#I#J#"), QStringLiteral("G#X#Y#R#")});
    textparser::Parser parser;
    parser.StringToParse = path_;
    Text1->setText(parser.GetFileNameOnly(false) + QLatin1Char('C'));
    Text2->setText(QStringLiteral("1"));
    Combo2->setCurrentIndex(formatOfFirstLine(path_));
    engine::CentreOnScreen(*this);
}

frmMTCImport* frmMTCImport::ShowFor(QWidget* owner, const QString& path)
{
    document::ContourImportPath = path;
    auto* dialog = new frmMTCImport(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    core::mainWindow()->List_UpDate();
    return dialog;
}

bool frmMTCImport::OKButton_Click()
{
    double density = 0;
    if (!document::NumberFieldValue(*Text2, density))
        return false;
    // A first line of neither form leaves no data type chosen: say so instead of doing nothing,
    // or why the file cannot be read at all (a file written in UTF-16, say).
    if (Combo2->currentIndex() < 0) {
        document::TextLines lines;
        if (!document::OpenImportFile(path_, lines))
            return false;
        engine::ReportFailure(KeyText(QStringLiteral("ICIR05"),
                                      QStringLiteral("The first line of %1 is a block of neither data type. Please "
                                                     "check the file, or choose its data type."))
                                  .arg(path_),
                              platform::vbExclamation);
        return false;
    }
    bool saved = false;
    if (Combo2->currentIndex() == 0)
        saved = modSpecialImport::LoadMTC_IJ(path_, Text1->text(), density);
    else if (Combo2->currentIndex() == 1)
        saved = modSpecialImport::LoadMTC_R(path_, Text1->text(), density);
    accept();
    return saved;
}
