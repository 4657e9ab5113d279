#include "editors/PointGridPanel.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "drawcontrol/Draw2D.h"
#include "editors/GridCommands.h"
#include "editors/PointGridModel.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace editors {
namespace {

// The work-plane pair of a 3D position; false for an unknown plane.
bool gridPlanePair(double x, double y, double z, double& a, double& b)
{
    const QString& plane = core::CurrentWorkPlane;
    if (plane == QLatin1String("XY")) {
        a = x;
        b = y;
    } else if (plane == QLatin1String("YZ")) {
        a = y;
        b = z;
    } else if (plane == QLatin1String("ZX")) {
        a = z;
        b = x;
    } else {
        return false;
    }
    return true;
}

const char* const kGridFieldWords[kGridColumns] = {"", "X", "Y", "Z", "I", "J", "K", "D", "UT", "LT"};

} // namespace

PointGridPanel::PointGridPanel(bool withTolTransition, QWidget* parent) : QWidget(parent)
{
    model_ = new PointGridModel(this);
    FG1 = new QTableView(this);
    FG1->setObjectName(QStringLiteral("FG1"));
    FG1->setModel(model_);
    FG1->verticalHeader()->hide();
    FG1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FG1->verticalHeader()->setDefaultSectionSize(FG1->fontMetrics().height() + 4);
    FG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FG1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FG1);

    mnuSetField = new QMenu(this);
    auto item = [this](const char* key, const char* caption) {
        return mnuSetField->addAction(engine::KeyText(QLatin1String(key), QLatin1String(caption)));
    };
    mnuSetField1 = item("EDTA0101", "Set Field");
    MNUsETfIELD2 = item("EDTA0102", "Delete Line");
    mnuSetField3 = item("EDTA0103", "Add Line");
    mnuSetField4 = item("EDTA0104", "Start with this line");
    mnuSetField5 = item("EDTA0105", "Set UT && LT");
    mnuSetField7 = withTolTransition ? item("EDTA0107", "Tol. Transition") : nullptr;
    mnuSetField6 = item("EDTA0106", "Select points...");
    connect(mnuSetField1, &QAction::triggered, this, &PointGridPanel::mnuSetField1_Click);
    connect(MNUsETfIELD2, &QAction::triggered, this, &PointGridPanel::MNUsETfIELD2_Click);
    connect(mnuSetField3, &QAction::triggered, this, &PointGridPanel::mnuSetField3_Click);
    connect(mnuSetField4, &QAction::triggered, this, &PointGridPanel::mnuSetField4_Click);
    connect(mnuSetField5, &QAction::triggered, this, &PointGridPanel::mnuSetField5_Click);
    if (mnuSetField7)
        connect(mnuSetField7, &QAction::triggered, this, &PointGridPanel::mnuSetField7_Click);
    connect(mnuSetField6, &QAction::triggered, this, &PointGridPanel::mnuSetField6_Click);

    connect(FG1, &QTableView::customContextMenuRequested, this, &PointGridPanel::showPopup);
    connect(FG1, &QTableView::doubleClicked, this, [this] { mnuSetField1_Click(); });
    connect(FG1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        selectionFromView();
        if (!Loading)
            MarkSelection();
    });
}

void PointGridPanel::Load(const plotwerk::PSeq& element)
{
    Loading = true;
    elementName_ = element.PSeqName;
    model_->Load(element);
    row_ = rowSel_ = model_->Points() > 0 ? 1 : 0;
    col_ = colSel_ = 1;
    Loading = false;
}

void PointGridPanel::SetSelection(int row, int col, int rowSel, int colSel)
{
    const int top = std::min(row, rowSel) - 1, bottom = std::max(row, rowSel) - 1;
    const int left = std::min(col, colSel), right = std::max(col, colSel);
    QItemSelectionModel* s = FG1->selectionModel();
    s->setCurrentIndex(model_->index(row - 1, col), QItemSelectionModel::NoUpdate);
    s->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
              QItemSelectionModel::ClearAndSelect);
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
}

void PointGridPanel::selectionFromView()
{
    const QModelIndex current = FG1->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    row_ = current.row() + 1;
    col_ = current.column();
    rowSel_ = row_;
    colSel_ = col_;
    for (const QItemSelectionRange& range : FG1->selectionModel()->selection()) {
        if (!range.contains(current))
            continue;
        rowSel_ = (current.row() == range.top() ? range.bottom() : range.top()) + 1;
        colSel_ = current.column() == range.left() ? range.right() : range.left();
    }
}

void PointGridPanel::showPopup(const QPoint& at)
{
    mnuSetField1->setEnabled(col_ == colSel_);
    mnuSetField->popup(FG1->viewport()->mapToGlobal(at));
}

void PointGridPanel::MarkGridPoint(int n)
{
    if (rowSel_ == 0 || n < 1 || n > model_->Points())
        return;
    double v[3] = {0.0, 0.0, 0.0};
    for (int c = 0; c < 3; ++c)
        if (!model_->CellValue(n, c + 1, &v[c]))
            v[c] = 0.0;
    double a, b;
    if (!gridPlanePair(v[0], v[1], v[2], a, b))
        return;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.DrawProp(255, 0, 10);
    d.DRAWLINE(a, b, a, b, 255);
    d.DrawProp();
}

void PointGridPanel::MarkSelection()
{
    core::MainWindowLink* main = core::mainWindow();
    main->DrawP(false);
    const int step = rowSel_ >= row_ ? 1 : -1;
    for (int r = row_; r != rowSel_ + step; r += step)
        MarkGridPoint(r);
    main->Draw2D1().update();
}

int PointGridPanel::NearestPointNumber(double a, double b) const
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(elementName_))
        return 1;
    return d.FindNearestTo(a, b, core::CurrentWorkPlane);
}

void PointGridPanel::mnuSetField1_Click()
{
    if (col_ != colSel_) {
        platform::MsgBox(QStringLiteral("Select only one column!"), platform::vbOKOnly);
        return;
    }
    if (row_ < 1 || row_ > model_->Points())
        return;
    const QString prompt = engine::KeyText(QStringLiteral("EDTA06"), QStringLiteral("New value of %:"))
                               .replace(QLatin1Char('%'), QLatin1String(kGridFieldWords[col_]));
    const QString answer =
        platform::InputBox(prompt, QCoreApplication::applicationName(), model_->CellText(row_, col_));
    if (answer.isEmpty())
        return;
    WriteAnswerToRows(*model_, std::min(row_, rowSel_), std::max(row_, rowSel_), col_, answer);
}

void PointGridPanel::MNUsETfIELD2_Click()
{
    if (model_->Points() < 1)
        return;
    model_->RemoveRows(std::min(row_, rowSel_), std::max(row_, rowSel_));
    mnuSetField6->setEnabled(false);
    row_ = rowSel_ = std::min(std::min(row_, rowSel_), model_->Points());
}

void PointGridPanel::mnuSetField3_Click() { model_->AppendZeroRow(); }

void PointGridPanel::mnuSetField4_Click() { model_->StartWithRow(row_); }

void PointGridPanel::mnuSetField5_Click()
{
    const int first = std::min(row_, rowSel_), last = std::max(row_, rowSel_);
    if (first < 1 || last > model_->Points())
        return;
    const QString title = QCoreApplication::applicationName();
    const QString ut = platform::InputBox(engine::KeyText(QStringLiteral("EDTA07"), QStringLiteral("Upper tolerance:")),
                                          title, model_->CellText(first, kGridColUT));
    if (ut.isEmpty())
        return;
    WriteAnswerToRows(*model_, first, last, kGridColUT, ut);
    const QString lt = platform::InputBox(engine::KeyText(QStringLiteral("EDTA08"), QStringLiteral("Lower tolerance:")),
                                          title, model_->CellText(first, kGridColLT));
    if (lt.isEmpty())
        return;
    WriteAnswerToRows(*model_, first, last, kGridColLT, lt);
}

void PointGridPanel::mnuSetField7_Click()
{
    TolTransition(*model_, row_, rowSel_, TolTransitionMode(col_, colSel_));
}

void PointGridPanel::mnuSetField6_Click()
{
    if (model_->Points() < 1)
        return;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->DrawP(false);
    int k[2] = {0, 0};
    const char* keys[2] = {"G15", "G16"};
    const char* fallbacks[2] = {"Click the first point", "Click the second point"};
    for (int i = 0; i < 2; ++i) {
        core::PickRequest request;
        request.prompt = engine::KeyText(QLatin1String(keys[i]), QLatin1String(fallbacks[i]));
        request.dialog = window();
        const core::PickResult r = main->PickService().PickPosition(request);
        if (!r.picked)
            return;
        d.DRAWSTR(r.planeX, r.planeY, QString::number(i + 1), QStringLiteral("left"), QStringLiteral("up"));
        d.DRAWPNT(r.planeX, r.planeY, QStringLiteral("o"), 0.01, 255);
        k[i] = NearestPointNumber(r.planeX, r.planeY);
    }
    window()->show();
    SetSelection(std::min(k[0], k[1]), col_, std::max(k[0], k[1]), colSel_);
    MarkSelection();
}

} // namespace editors
