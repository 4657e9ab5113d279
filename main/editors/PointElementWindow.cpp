#include "editors/PointElementWindow.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "editors/PointGridPanel.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PointElementWindow::PointElementWindow(editors::PointEditor editor, QWidget* parent)
    : QDialog(parent), editor_(editor)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    d.LoadPseqName(main->ActiveName());
    fields_ = editors::LoadPointElement(d);

    Frame1 = new QGroupBox(engine::KeyText(QStringLiteral("EDTA01"), QStringLiteral("Values")), this);
    fieldGrid = new QGridLayout(Frame1);
    labName = new QLabel(engine::KeyText(QStringLiteral("EDTA02"), QStringLiteral("Element Name")), Frame1);
    txtName = new QLineEdit(fields_.name, Frame1);
    txtInitCurve = new QLineEdit(fields_.initName, this);
    txtInitCurve->hide();
    Combo1 = new QComboBox(Frame1);
    Combo1->addItems(editors::ElementTypeList());
    Combo1->setCurrentIndex(static_cast<int>(editors::ElementTypeList().indexOf(fields_.type)));
    QLineEdit** boxes[editors::kParamCount] = {&txtX, &txtY, &txtZ, &txtI, &txtJ, &txtK,
                                               &txtA, &txtB, &txtC, &txtD, &txtE, &txtF};
    const char* names[editors::kParamCount] = {"txtX", "txtY", "txtZ", "txtI", "txtJ", "txtK",
                                               "txtA", "txtB", "txtC", "txtD", "txtE", "txtF"};
    for (int k = 0; k < editors::kParamCount; ++k) {
        *boxes[k] = new QLineEdit(fields_.texts[static_cast<size_t>(k)], Frame1);
        (*boxes[k])->setObjectName(QLatin1String(names[k]));
        (*boxes[k])->setAlignment(Qt::AlignRight);
    }
    txtRif1 = new QLineEdit(fields_.rif, Frame1);
    txtRif2 = new QLineEdit(fields_.rif1, Frame1);
    Command1 = new QPushButton(QStringLiteral("Color..."), Frame1);
    comboColor = new QLineEdit(fields_.colour, this);
    comboColor->hide();
    Shape1 = editors::MakeColourSwatch(Frame1);
    editors::ShowColour(Shape1, comboColor->text().toInt());

    grid = new editors::PointGridPanel(editor == editors::PointEditor::Curve, this);
    grid->Load(*d.GetPSeq());
    butOK = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    butClose = new QPushButton(engine::KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    auto* top = new QVBoxLayout(this);
    top->addWidget(Frame1);
    top->addWidget(grid, 1);
    top->addLayout(engine::ButtonRow(butClose, butOK));
    setWindowTitle(engine::KeyTextWithName(QStringLiteral("EDTA"), QStringLiteral("Edit %"), fields_.name));
    resize(760, 520);

    connect(butOK, &QPushButton::clicked, this, [this] {
        if (butOK_Click())
            close();
    });
    connect(butClose, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &PointElementWindow::Command1_Click);
    core::PickDialogOpenFlag = true;
}

PointElementWindow::~PointElementWindow() { release(); }

QLineEdit* PointElementWindow::paramBox(int k) const
{
    QLineEdit* const boxes[editors::kParamCount] = {txtX, txtY, txtZ, txtI, txtJ, txtK,
                                                    txtA, txtB, txtC, txtD, txtE, txtF};
    return boxes[k];
}

void PointElementWindow::Command1_Click()
{
    editors::ChooseColourInto(comboColor, Shape1, this);
}

bool PointElementWindow::butOK_Click()
{
    editors::PointElementFields f = fields_;
    f.name = txtName->text();
    f.type = Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString();
    for (int k = 0; k < editors::kParamCount; ++k)
        f.texts[static_cast<size_t>(k)] = paramBox(k)->text();
    f.rif = txtRif1->text();
    f.rif1 = txtRif2->text();
    f.colour = comboColor->text();
    const editors::PointStoreResult r = editors::StorePointElement(f, grid->model(), editor_);
    if (r.ok())
        return true;
    const QString text = editors::RefusalText(r, f);
    if (text.isEmpty())
        return false; // said where it was found
    const bool number = r.outcome == editors::PointStore::NotANumber || r.outcome == editors::PointStore::BadCell;
    platform::MsgBox(text, number ? platform::vbOKOnly : platform::vbExclamation);
    if (r.outcome == editors::PointStore::NotANumber) {
        paramBox(r.badField)->setFocus();
        paramBox(r.badField)->selectAll();
    }
    if (r.outcome == editors::PointStore::NameTaken) {
        txtName->setFocus();
        txtName->selectAll();
    }
    return false;
}

void PointElementWindow::closeEvent(QCloseEvent* event)
{
    release();
    QDialog::closeEvent(event);
}

void PointElementWindow::release()
{
    if (released_)
        return;
    released_ = true;
    editors::ReleaseEditorLocks(true);
}
