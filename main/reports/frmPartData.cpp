#include "reports/frmPartData.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PartDataRow {
    const char* key;
    const char* caption;
    const char* placeholder;
};
constexpr PartDataRow kPartDataRows[] = {{"WKP01", "Part Name", "$W1$"},  {"WKP02", "Drawing", "$W2$"},
                                         {"WKP03", "Order Number", "$W3$"}, {"WKP04", "Part Number", "$W4$"},
                                         {"WKP05", "Operator", "$W5$"},     {"WKP06", "Note", "$W6$"}};

QString* PartDataText(int k)
{
    core::PartDataTexts& p = core::PartData;
    QString* texts[7] = {&p.PartName, &p.Drawing, &p.Order, &p.PartNumber, &p.Operator, &p.Note, &p.Header};
    return texts[k];
}

} // namespace

frmPartData::frmPartData(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(engine::KeyText(QStringLiteral("WKP"), QStringLiteral("Part Data")));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    QLineEdit** boxes[6] = {&txtPartName, &txtDrawing, &txtOrder, &txtPartNumber, &txtOperator, &txtNote};
    for (int k = 0; k < 6; ++k) {
        Label[k] = new QLabel(engine::KeyText(QString::fromLatin1(kPartDataRows[k].key),
                                              QString::fromLatin1(kPartDataRows[k].caption)),
                              frame);
        *boxes[k] = new QLineEdit(frame);
        (*boxes[k])->setToolTip(QString::fromLatin1(kPartDataRows[k].placeholder));
        grid->addWidget(Label[k], k, 0);
        grid->addWidget(*boxes[k], k, 1);
    }
    Text1 = new QLineEdit(this);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setToolTip(QStringLiteral("$W0$"));
    chkStop = new QCheckBox(engine::KeyText(QStringLiteral("WKP07"), QStringLiteral("Stop in this window when macro runs")), this);
    chkStop->setVisible(core::MacroRecordingFlag);
    cmdCancel = new QPushButton(engine::KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    cmdOK = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addWidget(Text1);
    all->addWidget(chkStop);
    all->addLayout(buttons);
    for (int k = 0; k < 7; ++k)
        Box(k)->setText(*PartDataText(k));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        PutPartData();
        accept();
    });
    resize(420, 290);
    engine::CentreOnScreen(*this);
}

QLineEdit* frmPartData::Box(int k) const
{
    QLineEdit* const boxes[7] = {txtPartName, txtDrawing, txtOrder, txtPartNumber, txtOperator, txtNote, Text1};
    return boxes[k];
}

void frmPartData::PutPartData()
{
    for (int k = 0; k < 7; ++k)
        *PartDataText(k) = Box(k)->text();
    if (!core::MacroRecordingFlag)
        return;
    const QString name = QStringLiteral("PartData");
    engine::RecordMacro(name, QStringLiteral("Start"), Box(0)->text(), Box(1)->text(), Box(2)->text(), Box(3)->text(),
                        Box(4)->text(), Box(5)->text(), Box(6)->text());
    engine::RecordMacro(name, QStringLiteral("End"), chkStop->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
