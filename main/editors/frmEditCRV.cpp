#include "editors/frmEditCRV.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/StandardMenuLook.h"
#include "editors/PointGridModel.h"
#include "editors/PointGridPanel.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// "No" and the point numbers 1 to n, made when shown: a million points fill no million items.
class CurvePointNumberList : public QAbstractListModel {
public:
    CurvePointNumberList(int points, QObject* parent) : QAbstractListModel(parent), points_(points) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : points_ + 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return index.row() == 0 ? QStringLiteral("No") : QString::number(index.row());
    }

private:
    int points_;
};

} // namespace

frmEditCRV::frmEditCRV(QWidget* parent) : PointElementWindow(editors::PointEditor::Curve, parent)
{
    setObjectName(QStringLiteral("frmEditCRV"));
    fieldGrid->addWidget(labName, 0, 0);
    fieldGrid->addWidget(txtName, 0, 1);
    fieldGrid->addWidget(Command1, 0, 2);
    fieldGrid->addWidget(Shape1, 0, 3);
    // The other parameters are carried through, not shown.
    Combo1->hide();
    for (int k = 0; k < editors::kParamCount; ++k)
        paramBox(k)->hide();
    txtRif1->hide();
    Combo2 = new QComboBox(Frame1);
    Combo2->addItems({QStringLiteral("No"), QStringLiteral("Worst"), QStringLiteral("Each N")});
    fieldGrid->addWidget(new QLabel(engine::KeyText(QStringLiteral("EDTA11"), QStringLiteral("Numerical deviations :"))),
                         1, 0);
    fieldGrid->addWidget(Combo2, 1, 1);
    fieldGrid->addWidget(new QLabel(engine::KeyText(QStringLiteral("EDTA13"), QStringLiteral("Width:"))), 1, 2);
    txtD->show();
    fieldGrid->addWidget(txtD, 1, 3);
    Combo3 = new QComboBox(Frame1);
    const int n = grid->model().Points();
    auto* numbers = new QListView(Combo3);
    numbers->setUniformItemSizes(true);
    Combo3->setView(numbers);
    Combo3->setModel(new CurvePointNumberList(n, Combo3));
    Command2 = new QPushButton(QStringLiteral("Pick"), Frame1);
    fieldGrid->addWidget(
        new QLabel(engine::KeyText(QStringLiteral("EDTA12"), QStringLiteral("Show tol. value at point:"))), 2, 0);
    fieldGrid->addWidget(Combo3, 2, 1);
    fieldGrid->addWidget(Command2, 2, 2);
    labRif2 = new QLabel(engine::KeyText(QStringLiteral("EDTA14"), QStringLiteral("Add. points")), Frame1);
    Command3 = new QPushButton(QStringLiteral("Pick"), Frame1);
    fieldGrid->addWidget(labRif2, 3, 0);
    fieldGrid->addWidget(txtRif2, 3, 1);
    fieldGrid->addWidget(Command3, 3, 2);

    // A and B as the option lists show them; values beyond the lists keep their text.
    const int a = txtA->text().toInt();
    Combo2->setCurrentIndex(a >= 0 && a <= 2 ? a : -1);
    qint32 b = 0;
    if (numtext::RoundToInt32(fields_.loaded[7].value, &b) && b >= 0 && b <= n)
        Combo3->setCurrentIndex(b);
    else
        Combo3->setCurrentIndex(-1);
    connect(Combo2, &QComboBox::activated, this, &frmEditCRV::Combo2_Click);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &frmEditCRV::Combo3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmEditCRV::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmEditCRV::Command3_Click);
    const bool extra = Combo3->currentIndex() != 0;
    txtRif2->setVisible(extra);
    labRif2->setVisible(extra);
    Command3->setVisible(extra);
    Jorn_Special_menu1 = core::AttachStandardMenuLook(this);
    loading_ = false;
    core::mainWindow()->SetTreeEnabled(false);
}

void frmEditCRV::Combo2_Click() { txtA->setText(QString::number(Combo2->currentIndex())); }

void frmEditCRV::Combo3_Click()
{
    const int index = Combo3->currentIndex();
    if (index >= 0)
        txtB->setText(QString::number(index));
    const bool extra = index != 0;
    txtRif2->setVisible(extra);
    labRif2->setVisible(extra);
    Command3->setVisible(extra);
    if (loading_)
        return;
    core::mainWindow()->DrawP(false);
    if (index > 0)
        grid->MarkGridPoint(index);
}

int frmEditCRV::pickNearestPoint()
{
    core::PickRequest request;
    request.prompt = engine::KeyText(QStringLiteral("G15"), QStringLiteral("Click a point"));
    request.dialog = this;
    const core::PickResult r = core::mainWindow()->PickService().PickPosition(request);
    if (!r.picked)
        return 0;
    return grid->NearestPointNumber(r.planeX, r.planeY);
}

void frmEditCRV::Command2_Click()
{
    if (grid->model().Points() < 1)
        return;
    core::mainWindow()->DrawP(false);
    const int k = pickNearestPoint();
    show();
    if (k > 0 && k < Combo3->count())
        Combo3->setCurrentIndex(k);
}

void frmEditCRV::Command3_Click()
{
    if (grid->model().Points() < 1)
        return;
    const int k = pickNearestPoint();
    show();
    if (k == 0)
        return;
    QString list = txtRif2->text() + QLatin1Char(';') + QString::number(k);
    if (list.startsWith(QLatin1Char(';')))
        list.remove(0, 1);
    txtRif2->setText(list);
    grid->MarkGridPoint(k);
}
