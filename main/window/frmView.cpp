#include "window/frmView.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "window/ProgramIcons.h"
#include "window/frmMain.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace {

// A view read from a document may lack values; those the drawing cannot use take the start
// values of the settings.
double positiveOr(double value, double start) { return value > 0 ? value : start; }

} // namespace

frmView::frmView(frmMain& main)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main)
{
    setObjectName(QStringLiteral("frmView"));
    setWindowTitle(QStringLiteral("Views"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    const auto button = [this](const char* name, const char* tip, int icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        b->setIcon(mainwindow::ToolbarIcon(icon));
        b->setIconSize(QSize(24, 24));
        return b;
    };
    OKButton = button("OKButton", "Save View", 103);
    cmdRecall = button("cmdRecall", "Activate View", 113);
    cmdDelete = button("cmdDelete", "Delete View", 136);
    CancelButton = button("CancelButton", "Close", 135);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Text1, 0, 0);
    grid->addWidget(List1, 1, 0, 4, 1);
    grid->addWidget(OKButton, 0, 1);
    grid->addWidget(cmdRecall, 1, 1);
    grid->addWidget(cmdDelete, 2, 1);
    grid->addWidget(CancelButton, 3, 1);

    connect(OKButton, &QToolButton::clicked, this, &frmView::OKButton_Click);
    connect(cmdRecall, &QToolButton::clicked, this, &frmView::cmdRecall_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmView::cmdRecall_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmView::cmdDelete_Click);
    connect(CancelButton, &QToolButton::clicked, this, &QDialog::reject);
    // Enter in the name box saves, then closes, also with an empty name.
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        OKButton_Click();
        reject();
    });
    FillViewList();
}

void frmView::FillViewList()
{
    List1->clear();
    const ViewCollection& views = main_.Views();
    for (int i = 1; i <= views.Count(); ++i)
        List1->addItem(views.Item(i)->ID);
}

QString frmView::selectedName() const
{
    const QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool frmView::CreateView(frmMain& main, const QString& Text1Text)
{
    const QString name = Text1Text.trimmed();
    if (name.isEmpty())
        return false;
    if (!engine::AcceptNewName(name))
        return false;
    if (main.Views().Find(name)) {
        // No box waits in an unattended replay: the macro stops there instead.
        engine::ReportFailure(engine::KeyText(QStringLiteral("VIEW02"), QStringLiteral("This view already exists!")),
                              platform::vbOKOnly);
        return false;
    }
    auto view = std::make_shared<clsView>();
    view->ID = name;
    view->ZoomLevel = main.ScaleFac();
    view->OffX = main.DMovX();
    view->OffY = main.DMovY();
    view->WorkingPlane = core::CurrentWorkPlane;
    view->AxisXOri = core::AxisXOri;
    view->AxisYOri = core::AxisYOri;
    view->AxisXDiv = core::AxisXDiv;
    view->AxisYDiv = core::AxisYDiv;
    view->ShowGrid = core::ShowGrid;
    view->ShowAxis = core::ShowAxis;
    view->AutoAxis = core::AutoAxis;
    view->YAmp = core::YAmp;
    view->SaveElementProps(main.Draw2D1());
    main.Views().Add(std::move(view));
    return true;
}

void frmView::RecallView(frmMain& main, const QString& ViewName, bool ForPrint)
{
    const std::shared_ptr<clsView> view = main.Views().Find(ViewName.trimmed());
    if (!view)
        return;
    main.ScaleFac() = view->ZoomLevel;
    main.DMovX() = view->OffX;
    main.DMovY() = view->OffY;
    if (view->WorkingPlane == QLatin1String("XY") || view->WorkingPlane == QLatin1String("YZ")
        || view->WorkingPlane == QLatin1String("ZX"))
        core::CurrentWorkPlane = view->WorkingPlane;
    core::AxisXOri = view->AxisXOri;
    core::AxisYOri = view->AxisYOri;
    core::AxisXDiv = positiveOr(view->AxisXDiv, 10);
    core::AxisYDiv = positiveOr(view->AxisYDiv, 10);
    core::ShowGrid = view->ShowGrid;
    core::ShowAxis = view->ShowAxis;
    core::AutoAxis = view->AutoAxis;
    core::YAmp = positiveOr(view->YAmp, 1);
    view->RestoreElementProps(main.Draw2D1(), ForPrint);
    main.DocumentChanged();
    main.Draw2D1().LoadPseqName(main.ActiveName());
    if (ForPrint)
        return;
    main.MarkWorkPlane(core::CurrentWorkPlane);
    main.SetCurveFlags(main.ActiveName());
    main.DrawP(false);
}

void frmView::DeleteView(frmMain& main, const QString& Text1Text)
{
    const int position = main.Views().PositionOf(Text1Text.trimmed());
    if (position == 0)
        return;
    const QString name = main.Views().Item(position)->ID;
    main.Views().Remove(position);
    main.RecordBlock(QStringLiteral("RemoveView"), {name});
}

void frmView::OKButton_Click()
{
    // Saved under the name without its blanks, so that is the view it replaces.
    const QString name = Text1->text().trimmed();
    if (name.isEmpty())
        return;
    DeleteView(main_, name);
    if (CreateView(main_, name))
        main_.RecordBlock(QStringLiteral("CreateView"), {name});
}

void frmView::cmdRecall_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    main_.RecordBlock(QStringLiteral("RecallView"), {name});
    RecallView(main_, name, false);
    Text1->setText(name);
}

void frmView::cmdDelete_Click()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    DeleteView(main_, name);
}
