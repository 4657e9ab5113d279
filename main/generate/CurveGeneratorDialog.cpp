#include "generate/CurveGeneratorDialog.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/RecordedValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace generate {

CurveGeneratorDialog::CurveGeneratorDialog(const QString& command, QWidget* parent)
    : QDialog(parent), command_(command), block_(command)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    nameFrame = new QGroupBox(this);
    nameLabel = new QLabel(nameFrame);
    Combo2 = new QComboBox(nameFrame);
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    cmdNewName = new QPushButton(QStringLiteral("->"), nameFrame);
    auto* row = new QHBoxLayout(nameFrame);
    row->addWidget(nameLabel);
    row->addWidget(Combo2, 1);
    row->addWidget(cmdNewName);
    Combo3 = new QComboBox(this);
    spacingList = new QComboBox(this);
    txtPD = NumberField(QStringLiteral("1"), this);
    chkNoFirstPoint = new QCheckBox(this);
    OKButton = new QPushButton(this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    connect(cmdNewName, &QPushButton::clicked, this, &CurveGeneratorDialog::ProposeName);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CurveGeneratorDialog::~CurveGeneratorDialog()
{
    for (const FocusRecord& r : focusRecords_)
        r.control->removeEventFilter(this);
    focusRecords_.clear();
}

void CurveGeneratorDialog::ProposeName()
{
    Combo2->setEditText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), QStringLiteral("CRV")));
}

void CurveGeneratorDialog::finishLayout(std::initializer_list<QWidget*> frames)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameFrame);
    for (QWidget* frame : frames)
        layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    layout->addLayout(buttons);
}

void CurveGeneratorDialog::fillElementLists(std::initializer_list<QComboBox*> lists)
{
    const QStringList names = ElementNames(core::mainWindow()->Draw2D1(), [](const QString& t) {
        return t != QLatin1String("TXT") && t != QLatin1String("DIM");
    });
    for (QComboBox* list : lists) {
        const QString text = list->currentText();
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(names);
        if (list->isEditable())
            list->setEditText(text);
        else
            list->setCurrentIndex(-1);
    }
}

void CurveGeneratorDialog::recordOnFocusLost(QWidget* control, const QString& arg1, std::function<QString()> text)
{
    focusRecords_.push_back({control, arg1, std::move(text)});
    control->installEventFilter(this);
}

bool CurveGeneratorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && core::MacroRecordingFlag)
        for (const FocusRecord& r : focusRecords_)
            if (r.control == watched)
                record(r.arg1, {r.text()});
    return QDialog::eventFilter(watched, event);
}

bool CurveGeneratorDialog::chooseRecorded(QComboBox* list, const QString& text)
{
    const int i = list->findText(text, Qt::MatchExactly);
    if (i < 0) {
        engine::ReportFailure(QStringLiteral("\"%1\" is not in the list of elements.").arg(text));
        return false;
    }
    list->setCurrentIndex(i);
    emit list->activated(i);
    return true;
}

bool CurveGeneratorDialog::nameAccepted() const
{
    if (!Combo2->currentText().isEmpty() || core::MacroRunningFlag)
        return true;
    engine::ReportFailure(engine::KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name!")),
                          platform::vbExclamation);
    return false;
}

QString CurveGeneratorDialog::replayedFieldText(const QString& recorded)
{
    bool ok = false;
    numtext::ParseFileNumber(recorded, &ok);
    return ok ? numtext::FileToUser(recorded.trimmed()) : recorded;
}

bool CurveGeneratorDialog::selectRecorded(std::initializer_list<std::pair<QComboBox*, QString>> lists, QCheckBox* check,
                                          const QString& checked)
{
    // Read every value first: a line that fails changes nothing.
    const auto read = [](const QString& text, int& value) {
        if (text.trimmed().isEmpty()) {
            value = -1;
            return true;
        }
        const std::optional<qint32> v = core::RecordedInt(text);
        if (!v) {
            engine::ReportFailure(QStringLiteral("The macro line \"Created\" holds \"%1\" where a whole number belongs.")
                                      .arg(text));
            return false;
        }
        value = *v;
        return true;
    };
    std::vector<int> indexes;
    for (const auto& [list, text] : lists) {
        int i = -1;
        if (!read(text, i))
            return false;
        indexes.push_back(i);
    }
    int flag = -1;
    if (!read(checked, flag))
        return false;
    size_t k = 0;
    for (const auto& entry : lists) {
        const int i = indexes[k++];
        if (i >= 0 && i < entry.first->count())
            entry.first->setCurrentIndex(i);
    }
    if (flag >= 0)
        check->setChecked(flag == 1);
    return true;
}

void CurveGeneratorDialog::record(const QString& arg1, const QStringList& args) { block_.line(arg1, args); }

void CurveGeneratorDialog::done(int r)
{
    if (!ended_) {
        ended_ = true;
        record(QStringLiteral("End"));
    }
    QDialog::done(r);
}

} // namespace generate
