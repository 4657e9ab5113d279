#include "reports/frmDefineReportTemplate.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "document/CommonDialog.h"
#include "document/DocumentHost.h"
#include "document/ViewStore.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/UserFolders.h"
#include "reports/DesignerFields.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplateFieldRoom.h"
#include "reports/frmOpenTemplate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

using reports::DesignerKind;

namespace {

const char* const kDesignerCaption = "Report Template Editor ";

struct DesignerButton {
    const char* key;
    const char* tip;
};
// Toolbar buttons 1 to 17; an empty tip is a separator.
constexpr DesignerButton kDesignerButtons[18] = {
    {"", ""},           {"1-01 New", "New"},     {"1-02 open", "Open"},        {"1-03 save", "Save"},
    {"", ""},           {"Portrait", "Portrait"}, {"Landscape", "Landscape"},  {"", ""},
    {"Graph", "New Graph"}, {"Table", "New Dimension Table"}, {"Image", "New Image"},
    {"PTable", "New Part Data Table"}, {"Text", "New Text"}, {"Box", "New Box"}, {"XYTable", "XYTable"},
    {"1-35 del", "Delete Item"}, {"", ""},      {"1-04 print", "Print"}};

QString designerText(const char* key, const char* fallback)
{
    return engine::KeyText(QString::fromLatin1(key), QString::fromLatin1(fallback));
}

// Whole millimetres as the grid shows them: the nearest integer, halves to even.
QString wholeMm(double mm) { return QString::number(static_cast<long long>(std::nearbyint(mm))); }

QString shownDouble(double v) { return QLocale().toString(v, 'g', 15); }

bool designerBool(const QString& text, bool& value)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    double d = 0;
    if (!engine::IsNumericText(text, &d))
        return false;
    value = d != 0;
    return true;
}

// The placement pointer: a circle with a cross.
QCursor placementCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QPointF(16, 16), 8, 8);
    p.drawLine(16, 2, 16, 30);
    p.drawLine(2, 16, 30, 16);
    p.end();
    return QCursor(pm, 16, 16);
}

// The user's templates; those that came with the program stay in the program folder.
QString reportsFolder()
{
    const platform::UserFolders files(core::ProgramFolder);
    const QString folder = files.writable(QStringLiteral("Reports"));
    return (folder.isEmpty() ? files.userPath(QStringLiteral("Reports")) : folder).chopped(1);
}

// The layout the window held when Print closed it with changes not saved, and the file it
// named then: the next opening shows it again rather than the file without those changes.
struct DesignerPrinted {
    bool held = false;
    QString path;
    reports::ReportTemplate layout;
};

DesignerPrinted& printedLayout()
{
    static DesignerPrinted kept;
    return kept;
}

} // namespace

QString& frmDefineReportTemplate::TemplatePath()
{
    static QString path;
    return path;
}

frmDefineReportTemplate::frmDefineReportTemplate(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const double pxPerTwip = logicalDpiX() / 1440.0;
    const auto px = [pxPerTwip](int twips) { return static_cast<int>(std::lround(twips * pxPerTwip)); };

    auto* menus = new QMenuBar(this);
    QMenu* mnuTemplate = menus->addMenu(designerText("RTM101", "Template"));
    mnuTemplate->addAction(designerText("RTM102", "New"), this, &frmDefineReportTemplate::TemplateNew);
    mnuTemplate->addAction(designerText("RTM103", "Open"), this, &frmDefineReportTemplate::TemplateOpen);
    mnuTemplate->addAction(designerText("RTM104", "Save"), this, &frmDefineReportTemplate::TemplateSave);
    mnuTemplate->addSeparator();
    QMenu* layout = mnuTemplate->addMenu(designerText("RTM105", "Layout"));
    QAction* portrait = layout->addAction(designerText("RTM106", "Portrait"), this, &frmDefineReportTemplate::LayoutPortrait);
    QAction* landscape = layout->addAction(designerText("RTM107", "LandScape"), this, &frmDefineReportTemplate::LayoutLandscape);
    portrait->setObjectName(QStringLiteral("mnuTemplateLayoutP"));
    landscape->setObjectName(QStringLiteral("mnuTemplateLayoutL"));
    portrait->setCheckable(true);
    landscape->setCheckable(true);
    QMenu* mnuField = menus->addMenu(designerText("RTM201", "Field"));
    QMenu* fieldNew = mnuField->addMenu(designerText("RTM202", "New"));
    for (int k = 0; k < reports::kDesignerKindCount; ++k) {
        const DesignerKind& kind = reports::DesignerKinds()[k];
        fieldNew->addAction(designerText(kind.menuKey, kind.caption), this, [this, &kind] { NewField(kind); });
    }
    mnuField->addAction(designerText("RTM206", "Delete"), this, &frmDefineReportTemplate::FieldDelete);
    QMenu* mnuPrint = menus->addMenu(designerText("RTM301", "Print"));
    mnuPrint->addAction(designerText("RTM302", "Print"), this, &frmDefineReportTemplate::PrintNow);

    Jorn_ToolBar1 = new QToolBar(this);
    for (int b = 1; b <= 17; ++b) {
        if (!*kDesignerButtons[b].tip || b == 16) {
            Jorn_ToolBar1->addSeparator();
            continue;
        }
        QAction* a = Jorn_ToolBar1->addAction(QString::fromLatin1(kDesignerButtons[b].tip));
        a->setObjectName(QString::fromLatin1(kDesignerButtons[b].key));
        a->setToolTip(QString::fromLatin1(kDesignerButtons[b].tip));
        a->setCheckable(b == 5 || b == 6 || (b >= 8 && b <= 14));
        connect(a, &QAction::triggered, this, [this, b] { ToolbarClick(b); });
        Button[b] = a;
    }

    // The body keeps the places of the controls; the canvas is placed by the layout commands.
    // It reaches below the portrait page (170 + 7095) and the grid (4300 + 2895) by a margin.
    auto* body = new QWidget(this);
    body->setFixedSize(px(11205), px(7385));
    chkStdFormat = new QCheckBox(designerText("RT02", "Draw Standard Format"), body);
    chkStdFormat->setGeometry(px(120), px(100), px(2655), px(375));
    List1 = new QListWidget(body);
    List1->setGeometry(px(120), px(580), px(2655), px(3570));
    List1->setToolTip(QStringLiteral("Double Click to assign..."));
    MSFlexGrid1 = new QTableWidget(10, 2, body);
    MSFlexGrid1->setGeometry(px(120), px(4300), px(2655), px(2895));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 2; ++c)
            MSFlexGrid1->setItem(r, c, new QTableWidgetItem);
    Draw2D1 = new plotwerk::Draw2D(body);
    StatusBar1 = new QStatusBar(this);
    for (int p = 1; p <= 6; ++p) {
        Panel[p] = new QLabel(StatusBar1);
        StatusBar1->addWidget(Panel[p], 1);
    }
    mnuPop = new QMenu(this);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setMenuBar(menus);
    all->addWidget(Jorn_ToolBar1);
    all->addWidget(body);
    all->addWidget(StatusBar1);

    connect(chkStdFormat, &QCheckBox::clicked, this, [this] {
        changed();
        RedrawFields();
    });
    connect(List1, &QListWidget::itemClicked, this, [this] { RedrawFields(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { ShowFieldPopup(); });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { GridEdit(); });
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
    connect(Draw2D1, &plotwerk::Draw2D::MouseDown1, this, [this](int&, int&, double x, double y) { CanvasMouseDown(x, y); });
    connect(Draw2D1, &plotwerk::Draw2D::MouseMove1, this, [this](int&, int&, double x, double y) { CanvasMouseMove(x, y); });
    connect(Draw2D1, &plotwerk::Draw2D::MouseUp1, this, [this](int&, int&, double x, double y) { CanvasMouseUp(x, y); });

    Draw2D1->SetDev(QStringLiteral("TT"));
    Draw2D1->SetBgrC(0xFFFFFF);
    LayoutPortrait();
    chkStdFormat->setChecked(true);
    changed_ = false;
    setCaption();
    RedrawFields();
    showNamedTemplate();
    engine::CentreOnScreen(*this);
}

frmDefineReportTemplate::~frmDefineReportTemplate() { Draw2D1->unsetCursor(); }

void frmDefineReportTemplate::showNamedTemplate()
{
    DesignerPrinted& printed = printedLayout();
    const bool mine = printed.held && printed.path == TemplatePath();
    if (mine) {
        // Printed with changes that were never saved: those changes come back.
        showTemplate(printed.layout);
        changed_ = true;
    } else if (!TemplatePath().isEmpty()) {
        const reports::ReportTemplate t = reports::ReadTemplateFile(TemplatePath());
        if (t.readable) {
            showTemplate(t);
            noteValuesNotTaken(t, TemplatePath());
            changed_ = false;
        } else {
            // The file is gone: the caption names no file the window does not hold.
            TemplatePath().clear();
        }
    }
    printed.held = false;
    setCaption();
}

bool frmDefineReportTemplate::MayDropLayout()
{
    if (!changed_ || (List1->count() == 0 && TemplatePath().isEmpty()))
        return true;
    const QString name = TemplatePath().isEmpty() ? QStringLiteral("the new template") : TemplatePath();
    const int answer = platform::MsgBox(QStringLiteral("Save the changes to %1?").arg(name),
                                        platform::vbYesNoCancel | platform::vbQuestion);
    if (answer == platform::vbCancel)
        return false;
    if (answer == platform::vbYes) {
        TemplateSave();
        return !changed_;   // not saved: the layout stays with its changes
    }
    return true;
}

void frmDefineReportTemplate::reject()
{
    if (MayDropLayout())
        QDialog::reject();
}

void frmDefineReportTemplate::setCaption()
{
    setWindowTitle(QString::fromLatin1(kDesignerCaption) + TemplatePath());
}

int frmDefineReportTemplate::selectedRow() const
{
    QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? List1->row(item) : -1;
}

void frmDefineReportTemplate::ToolbarClick(int button)
{
    switch (button) {
    case 1: TemplateNew(); break;
    case 2: TemplateOpen(); break;
    case 3: TemplateSave(); break;
    case 5: LayoutPortrait(); break;
    case 6: LayoutLandscape(); break;
    case 15: FieldDelete(); break;
    case 17: PrintNow(); break;
    default:
        if (const DesignerKind* kind = reports::DesignerKindOfButton(button))
            NewField(*kind);
        else if (button >= 1 && button <= 17 && Button[button])
            Button[button]->setChecked(false);
    }
}

// ---- Layout and canvas

void frmDefineReportTemplate::useWholeCanvas()
{
    Draw2D1->USEPDF(QStringLiteral("A"));
    Draw2D1->SETPSC(0, 100, 0, 100);
}

void frmDefineReportTemplate::applyLayout(bool portrait)
{
    const double pxPerTwip = logicalDpiX() / 1440.0;
    int wPx = 0, hPx = 0;
    if (portrait) {
        hPx = static_cast<int>(std::lround(7095 * pxPerTwip));
        wPx = static_cast<int>(210.0 / 297.0 * hPx);
        Draw2D1->setGeometry(static_cast<int>(4800 * pxPerTwip), static_cast<int>(170 * pxPerTwip), wPx, hPx);
    } else {
        wPx = static_cast<int>(std::lround(7935 * pxPerTwip));
        hPx = static_cast<int>(210.0 / 297.0 * wPx);
        Draw2D1->setGeometry(static_cast<int>(3000 * pxPerTwip), static_cast<int>(950 * pxPerTwip), wPx, hPx);
    }
    IsPortrait = portrait;
    canvasW_ = wPx / pxPerTwip;
    canvasH_ = hPx / pxPerTwip;
    for (QAction* a : findChildren<QAction*>()) {
        if (a->objectName() == QLatin1String("mnuTemplateLayoutP"))
            a->setChecked(portrait);
        if (a->objectName() == QLatin1String("mnuTemplateLayoutL"))
            a->setChecked(!portrait);
    }
    // Frame "A" is the whole canvas; the fields keep their canvas units.
    Draw2D1->DFNPDF(QStringLiteral("A"), 0, 0, canvasW_, canvasH_);
    RedrawFields();
    useWholeCanvas();
    Button[5]->setChecked(portrait);
    Button[6]->setChecked(!portrait);
    const double pageW = portrait ? 210 : 297, pageH = portrait ? 297 : 210;
    Panel[1]->setText(QStringLiteral("X Size: ") + wholeMm(pageW));
    Panel[2]->setText(QStringLiteral("Y Size: ") + wholeMm(pageH));
    MmPerUnitX = pageW / canvasW_;
    MmPerUnitY = pageH / canvasH_;
}

void frmDefineReportTemplate::LayoutPortrait()
{
    if (!IsPortrait)
        changed();
    applyLayout(true);
}

void frmDefineReportTemplate::LayoutLandscape()
{
    if (IsPortrait)
        changed();
    applyLayout(false);
}

void frmDefineReportTemplate::RedrawFields()
{
    plotwerk::Draw2D& d = *Draw2D1;
    d.CLSDRAW();
    if (chkStdFormat->isChecked()) {
        const QString b = QStringLiteral("B");
        if (IsPortrait)
            d.DFNPDF(b, canvasW_ * (0.5 - 0.425), canvasH_ * (0.57 - 0.37), canvasW_ * 0.85, canvasH_ * 0.74);
        else
            d.DFNPDF(b, canvasW_ * (0.505 - 0.4375), canvasH_ * (0.59 - 0.3405), canvasW_ * 0.875, canvasH_ * 0.681);
        d.USEPDF(b);
        d.DRAWBORDER(plotwerk::colorcode::kMagenta);
        d.DELPDF(b);
    }
    d.DrawProp();
    const int selected = selectedRow();
    for (int i = 0; i < List1->count(); ++i) {
        const QString entry = List1->item(i)->text();
        const QString key = reports::FieldKey(entry);
        d.USEPDF(key);
        if (!d.hasCurrentFrame())
            continue;
        d.SETPSC(0, 100, 0, 100);
        d.DRAWBORDER(0);
        d.DRAWSTR(50, 50, key, QStringLiteral("center"), QStringLiteral("center"));
        if (i == selected) {
            d.DRAWBORDER(plotwerk::colorcode::kRed);
            double x = 0, y = 0, w = 0, h = 0, d1 = 0, d2 = 0;
            QString s1, s2;
            bool b1 = false, b2 = false;
            d.GETPDFPos(x, y, w, h);
            d.GetAttributesProp(s1, s2, d1, d2, b1, b2);
            fillPropertyGrid(entry, x, y, w, h, s1, s2, d1, d2, b1);
        }
    }
    useWholeCanvas();
}

void frmDefineReportTemplate::fillPropertyGrid(const QString& entry, double x, double y, double w, double h,
                                               const QString& s1, const QString& s2, double d1, double d2, bool b1)
{
    for (int r = 0; r < 10; ++r) {
        MSFlexGrid1->item(r, 0)->setText(QString());
        MSFlexGrid1->item(r, 1)->setText(QString());
    }
    const auto row = [this](int r, const char* label, const QString& value) {
        MSFlexGrid1->item(r, 0)->setText(QString::fromLatin1(label));
        MSFlexGrid1->item(r, 1)->setText(value);
    };
    row(0, "X Offset", wholeMm(x * MmPerUnitX));
    row(1, "Y Offset", wholeMm(y * MmPerUnitY));
    row(2, "X Size", wholeMm(w * MmPerUnitX));
    row(3, "Y Size", wholeMm(h * MmPerUnitY));
    const QString kind = entry.left(3);
    if (kind == QLatin1String("Tex")) {
        row(4, "Alignment", s1);
        row(5, "Back Color", s2);
        row(6, "FontSize", shownDouble(d1));
    } else if (kind == QLatin1String("Gra")) {
        row(6, "LabelStyle", shownDouble(d1));
        row(8, "AutoSize", b1 ? QStringLiteral("True") : QStringLiteral("False"));
    } else if (kind == QLatin1String("Tab")) {
        row(6, "LabelStyle", shownDouble(d1));
        row(7, "FontSize", shownDouble(d2));
    }
}

// ---- Placing fields

void frmDefineReportTemplate::setKindPressed(const DesignerKind* kind)
{
    for (int b = 8; b <= 14; ++b)
        Button[b]->setChecked(kind && kind->button == b);
}

void frmDefineReportTemplate::NewField(const DesignerKind& kind)
{
    RedrawFields();
    StartX = StartY = EndX = EndY = 0;
    ++FieldCounter;
    NewFieldName = QString::fromLatin1(kind.prefix) + QString::number(FieldCounter);
    PlacingField = true;
    Draw2D1->setCursor(placementCursor());
    Button[kind.button]->setChecked(true);
}

void frmDefineReportTemplate::defineFieldFromMouse()
{
    const double w = 100, h = 100;
    Draw2D1->DFNPDF(NewFieldName, std::min(StartX, EndX) / w * canvasW_, std::min(StartY, EndY) / h * canvasH_,
                    std::abs(EndX - StartX) / w * canvasW_, std::abs(EndY - StartY) / h * canvasH_);
}

void frmDefineReportTemplate::CanvasMouseDown(double x, double y)
{
    if (!PlacingField)
        return;
    StartX = x;
    StartY = y;
}

void frmDefineReportTemplate::CanvasMouseMove(double x, double y)
{
    if (PlacingField && StartX != 0 && StartY != 0) {
        EndX = x;
        EndY = y;
        defineFieldFromMouse();
        RedrawFields();
        Draw2D1->USEPDF(NewFieldName);
        Draw2D1->DRAWBORDER(plotwerk::colorcode::kBlue);
        useWholeCanvas();
    }
    const double pageW = MmPerUnitX * canvasW_, pageH = MmPerUnitY * canvasH_;
    Panel[3]->setText(QStringLiteral("X : ") + wholeMm(x / 100 * pageW));
    Panel[4]->setText(QStringLiteral("Y : ") + wholeMm(y / 100 * pageH));
    Panel[5]->setText(QStringLiteral("W : ") + wholeMm(std::abs(EndX - StartX) / 100 * pageW));
    Panel[6]->setText(QStringLiteral("H : ") + wholeMm(std::abs(EndY - StartY) / 100 * pageH));
}

void frmDefineReportTemplate::CanvasMouseUp(double x, double y)
{
    if (PlacingField) {
        EndX = x;
        EndY = y;
        PlacingField = false;
        defineFieldFromMouse();
        const QString kind = NewFieldName.left(3);
        Draw2D1->USEPDF(NewFieldName);
        if (kind == QLatin1String("Tex"))
            Draw2D1->SetAttributesProp(QStringLiteral("center"), QString(), 0, 0, false, false);
        else
            Draw2D1->SetAttributesProp(QString(), QString(), 0, 0, false, false);
        List1->addItem(NewFieldName);
        List1->setCurrentRow(List1->count() - 1);
        changed();
        RedrawFields();
        Draw2D1->unsetCursor();
        setKindPressed(nullptr);
    }
    useWholeCanvas();
    Panel[5]->clear();
    Panel[6]->clear();
}

// ---- Template commands

void frmDefineReportTemplate::clearAllFields()
{
    for (int i = 0; i < List1->count(); ++i)
        Draw2D1->DELPDF(reports::FieldKey(List1->item(i)->text()));
    Draw2D1->DFNPDF(QStringLiteral("A"), 0, 0, canvasW_, canvasH_);
    useWholeCanvas();
    List1->clear();
    RedrawFields();
}

void frmDefineReportTemplate::TemplateNew()
{
    if (List1->count() == 0 || !MayDropLayout())
        return;
    clearAllFields();
    FieldCounter = 0;
    TemplatePath().clear();
    changed_ = false;
    setCaption();
}

void frmDefineReportTemplate::TemplateOpen()
{
    if (!MayDropLayout())
        return;
    frmOpenTemplate chooser(this);
    if (chooser.exec() == QDialog::Accepted && !chooser.ChosenPath().isEmpty())
        LoadTemplate(chooser.ChosenPath());
}

void frmDefineReportTemplate::TemplateSave()
{
    const platform::UserFolders files(core::ProgramFolder);
    document::CommonDialog cd;
    cd.Filter = QStringLiteral("Report Template (*.XML)|*.xml|Tutti file (*.*)|*.*");
    cd.InitDir = reportsFolder();
    // The template's own file is proposed; a shipped one under its name in the user's folder.
    if (!TemplatePath().isEmpty())
        cd.FileName = files.isShipped(TemplatePath()) ? QFileInfo(TemplatePath()).fileName() : TemplatePath();
    if (!cd.ShowSave(this))
        return useWholeCanvas();
    QString target = cd.FileName;
    if (files.isShipped(target)) {
        // The program folder keeps what was shipped: the user's copy of that name wins beside it.
        target = reportsFolder() + QLatin1Char('/') + QFileInfo(target).fileName();
        if (QFileInfo::exists(target)
            && platform::MsgBox(QStringLiteral("The program folder keeps the shipped templates: the template goes to "
                                               "%1, which exists. Replace it?")
                                    .arg(target),
                                platform::vbYesNo | platform::vbQuestion)
                   != platform::vbYes)
            return useWholeCanvas();
    }
    if (SaveTemplate(target)) {
        TemplatePath() = target;
        changed_ = false;
        setCaption();
        if (target != cd.FileName)
            platform::MsgBox(QStringLiteral("The program folder keeps the shipped templates: the template was saved as "
                                            "%1.")
                                 .arg(target),
                             platform::vbInformation);
    }
    useWholeCanvas();
}

bool frmDefineReportTemplate::LoadTemplate(const QString& path)
{
    const reports::ReportTemplate t = reports::ReadTemplateFile(path);
    if (!t.readable) {
        platform::MsgBox(QStringLiteral("The file %1 is not a report template.").arg(path), platform::vbExclamation);
        return false;
    }
    showTemplate(t);
    TemplatePath() = path;
    changed_ = false;
    setCaption();
    noteValuesNotTaken(t, path);
    return true;
}

void frmDefineReportTemplate::noteValuesNotTaken(const reports::ReportTemplate& t, const QString& path)
{
    reports::ReportTemplate noted = t;
    if (t.layout != QLatin1String("Portrait") && t.layout != QLatin1String("Landscape"))
        noted.outOfRange.prepend(QStringLiteral("Layout %1 -> Landscape").arg(textparser::QuotedHead(t.layout, 40)));
    reports::NoteTemplateRanges(noted, path);
    reports::NoteTooSmallFields(
        reports::TooSmallTemplateFields(t, [](const QString& key) { return engine::KeyText(key, key); }), path);
}

void frmDefineReportTemplate::showTemplate(const reports::ReportTemplate& t)
{
    clearAllFields();
    applyLayout(t.isPortrait());
    chkStdFormat->setChecked(t.stdFormat);
    FieldCounter = 0;
    for (const reports::TemplateField& f : t.fields) {
        const QString key = reports::FieldKey(f.name);
        Draw2D1->DFNPDF(key, f.xOffset / MmPerUnitX, f.yOffset / MmPerUnitY, f.xSize / MmPerUnitX, f.ySize / MmPerUnitY);
        Draw2D1->USEPDF(key);
        const QString kind = f.name.left(3);
        if (kind == QLatin1String("Tex"))
            Draw2D1->SetAttributesProp(f.alignment, f.backgroundColor, f.fontSize, 0, false, false);
        else if (kind == QLatin1String("Gra"))
            Draw2D1->SetAttributesProp(QString(), QString(), f.labelStyle, 0, f.autoSize, false);
        else if (kind == QLatin1String("Tab"))
            Draw2D1->SetAttributesProp(QString(), QString(), f.labelStyle, f.fontSize, false, false);
        List1->addItem(f.name);
        FieldCounter = std::max(FieldCounter, reports::DesignerFieldNumber(key));
    }
    RedrawFields();
}

reports::ReportTemplate frmDefineReportTemplate::CurrentTemplate()
{
    reports::ReportTemplate t;
    t.layout = IsPortrait ? QStringLiteral("Portrait") : QStringLiteral("Landscape");
    t.stdFormat = chkStdFormat->isChecked();
    for (int i = 0; i < List1->count(); ++i) {
        reports::TemplateField f;
        f.name = List1->item(i)->text();
        const QString key = reports::FieldKey(f.name);
        Draw2D1->USEPDF(key);
        if (Draw2D1->hasCurrentFrame()) {
            double x = 0, y = 0, w = 0, h = 0, d1 = 0, d2 = 0;
            QString s1, s2;
            bool b1 = false, b2 = false;
            Draw2D1->GETPDFPos(x, y, w, h);
            Draw2D1->GetAttributesProp(s1, s2, d1, d2, b1, b2);
            f.xOffset = x * MmPerUnitX;
            f.yOffset = y * MmPerUnitY;
            f.xSize = w * MmPerUnitX;
            f.ySize = h * MmPerUnitY;
            const QString kind = f.name.left(3);
            if (kind == QLatin1String("Tex")) {
                f.alignment = s1;
                f.backgroundColor = s2;
                f.fontSize = d1;
            } else if (kind == QLatin1String("Gra")) {
                f.labelStyle = static_cast<int>(d1);
                f.autoSize = b1;
            } else if (kind == QLatin1String("Tab")) {
                f.labelStyle = static_cast<int>(d1);
                f.fontSize = d2;
            }
        }
        t.fields.push_back(f);
    }
    useWholeCanvas();
    return t;
}

bool frmDefineReportTemplate::SaveTemplate(const QString& path)
{
    const reports::ReportTemplate t = CurrentTemplate();
    // A template file that holds more fields than this layout is not cut down unasked.
    if (path != reports::LastUsedTemplatePath()) {
        const reports::ReportTemplate there = reports::ReadTemplateFile(path);
        if (there.readable && there.fields.size() > t.fields.size()
            && platform::MsgBox(QStringLiteral("The template %1 holds %2 fields, this layout %3: the others would be "
                                               "lost. Replace it?")
                                    .arg(path)
                                    .arg(there.fields.size())
                                    .arg(t.fields.size()),
                                platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2)
                   != platform::vbYes)
            return false;
    }
    QString error;
    if (!reports::WriteTemplateFile(path, t, &error)) {
        platform::MsgBox(error, platform::vbExclamation);
        return false;
    }
    return true;
}

void frmDefineReportTemplate::FieldDelete()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    Draw2D1->DELPDF(reports::FieldKey(List1->item(row)->text()));
    delete List1->takeItem(row);
    List1->clearSelection();
    List1->setCurrentRow(-1);
    changed();
    RedrawFields();
}

void frmDefineReportTemplate::PrintNow()
{
    const QString recorded = TemplatePath();
    // While recording, the replay prints the file named here: it must hold this layout.
    if (core::MacroRecordingFlag && (recorded.isEmpty() || changed_)) {
        platform::MsgBox(designerText("RT01", "Save the template before printing it in a macro."), platform::vbExclamation);
        return;
    }
    QString error;
    const QString handOver = reports::LastUsedTemplatePath(&error);
    if (handOver.isEmpty() || !SaveTemplate(handOver)) {
        if (handOver.isEmpty())
            platform::MsgBox(error, platform::vbExclamation);
        return;
    }
    printRequested_ = true;
    if (changed_) {
        DesignerPrinted& printed = printedLayout();
        printed.held = true;
        printed.path = TemplatePath();
        printed.layout = CurrentTemplate();
    }
    if (core::MacroRecordingFlag) {
        const QString name = QStringLiteral("PrintWithTemplate");
        engine::RecordMacro(name, QStringLiteral("Start"), recorded);
        for (int i = 0; i < List1->count(); ++i)
            engine::RecordMacro(QStringLiteral("  ") + name, QStringLiteral("Item"), List1->item(i)->text());
        engine::RecordMacro(name, QStringLiteral("End"));
    }
    accept();
}

// ---- List, popup and grid

bool frmDefineReportTemplate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            RenameSelected();
            return true;
        }
        QTimer::singleShot(0, this, [this] { RedrawFields(); });
    } else if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && selectedRow() >= 0) {
        ShowFieldPopup();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmDefineReportTemplate::BuildFieldPopup()
{
    mnuPop->clear();
    const int row = selectedRow();
    QAction* input = mnuPop->addAction(QStringLiteral("Input..."));
    connect(input, &QAction::triggered, this, [this] { PopupChoose(0); });
    if (row < 0)
        return;
    const QString kind = List1->item(row)->text().left(3);
    QStringList views, curves;
    if (kind == QLatin1String("Gra"))
        if (document::DocumentHost* host = document::documentHost())
            for (int v = 1; v <= host->Views().ViewCount(); ++v)
                views << host->Views().ViewAt(v).ID;
    if (kind == QLatin1String("XYT"))
        if (core::MainWindowLink* main = core::mainWindow()) {
            plotwerk::Draw2D& store = main->Draw2D1();
            const QString current = store.GetPSeqName();
            for (int i = 1; i <= store.CountPSeq(); ++i)
            {
                store.LoadPseq(i);
                if (store.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV"))
                    curves << store.GetPSeqName();
            }
            store.LoadPseqName(current);
        }
    const QStringList items = reports::DesignerPopupItems(kind, views, curves);
    for (int i = 0; i < items.size(); ++i) {
        QAction* a = mnuPop->addAction(items[i]);
        connect(a, &QAction::triggered, this, [this, i] { PopupChoose(i + 1); });
    }
}

void frmDefineReportTemplate::ShowFieldPopup()
{
    if (selectedRow() < 0)
        return;
    BuildFieldPopup();
    mnuPop->exec(QCursor::pos());
}

void frmDefineReportTemplate::PopupChoose(int index)
{
    const int row = selectedRow();
    const QList<QAction*> items = mnuPop->actions();
    if (row < 0 || index < 0 || index >= items.size())
        return;
    const QString entry = List1->item(row)->text();
    const QString kind = entry.left(3);
    QString answer;
    if (kind == QLatin1String("Box"))
        return;
    if (kind == QLatin1String("Ima") && index == 0) {
            document::CommonDialog cd;
        cd.Filter = QStringLiteral("Bitmap (*.BMP)|*.bmp|Bitmap (*.JPG)|*.jpg|Tutti file (*.*)|*.*");
        if (cd.ShowOpen(this))
            answer = reports::DesignerImagePath(cd.FileName, core::ProgramFolder);
    } else if (index == 0) {
        answer = platform::InputBox(reports::DesignerInputPrompt(kind), QString(), QString());
    } else if (kind == QLatin1String("Tex") && index == 4) {
        answer = platform::InputBox(reports::DesignerResourcePrompt(), QString(), QString());
    }
    List1->item(row)->setText(reports::DesignerChosenEntry(entry, kind, index, items[index]->text(), answer));
    changed();
}

void frmDefineReportTemplate::RenameSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString old = List1->item(row)->text();
    const QString prefix = old.left(3);
    bool cancelled = false;
    const QString answer = platform::InputBox(QStringLiteral("Input new name (The automatic prefix will be") + prefix,
                                              QString(), old.mid(3), &cancelled);
    if (cancelled || answer.isEmpty())
        return;
    const QString renamed = prefix + answer;
    const QString oldKey = reports::FieldKey(old), newKey = reports::FieldKey(renamed);
    // Two entries with one name would share one frame.
    for (int i = 0; i < List1->count(); ++i) {
        if (i != row && reports::FieldKey(List1->item(i)->text()) == newKey) {
            platform::MsgBox(QStringLiteral("Another field is already named %1.").arg(newKey), platform::vbExclamation);
            return;
        }
    }
    if (newKey != oldKey)
        Draw2D1->RenamePDF(oldKey, newKey);
    List1->item(row)->setText(renamed);
    changed();
    RedrawFields();
}

void frmDefineReportTemplate::GridEdit()
{
    const QList<QTableWidgetSelectionRange> ranges = MSFlexGrid1->selectedRanges();
    int top = MSFlexGrid1->currentRow(), bottom = top, column = MSFlexGrid1->currentColumn();
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& r = ranges.front();
        if (ranges.size() > 1 || r.columnCount() > 1) {
            platform::MsgBox(QStringLiteral("Select only one column!"));
            return;
        }
        top = r.topRow();
        bottom = r.bottomRow();
        column = r.leftColumn();
    }
    if (top < 0 || column < 0)
        return;
    const QString label = MSFlexGrid1->item(top, 0)->text();
    const QString prompt = engine::KeyText(QStringLiteral("EDTA06"), QStringLiteral("Input %")).replace(QLatin1Char('%'), label);
    const QString answer = platform::InputBox(prompt, QString(), MSFlexGrid1->item(MSFlexGrid1->currentRow() < 0 ? top : MSFlexGrid1->currentRow(), column)->text());
    if (answer.isEmpty())
        return;
    const QString g35 = engine::KeyText(QStringLiteral("G35"), QStringLiteral("Enter a number."));
    double number = 0;
    const bool geometry = top <= 3;
    if (geometry && !engine::IsNumericText(answer, &number)) {
        platform::MsgBox(g35, platform::vbExclamation);
        return;
    }
    // The column as it will be, checked before anything changes.
    QStringList values;
    for (int r = 0; r < 10; ++r)
        values << MSFlexGrid1->item(r, 1)->text();
    if (column == 1)
        for (int r = top; r <= bottom; ++r)
            values[r] = geometry ? wholeMm(number) : answer;
    const int row = selectedRow();
    const QString kind = row < 0 ? QString() : List1->item(row)->text().left(3);
    double geo[4] = {}, d1 = 0, d2 = 0;
    bool b1 = false;
    bool ok = true;
    for (int r = 0; r < 4; ++r)
        ok = ok && engine::IsNumericText(values[r], &geo[r]);
    if (kind == QLatin1String("Tex") || kind == QLatin1String("Gra") || kind == QLatin1String("Tab"))
        ok = ok && engine::IsNumericText(values[6], &d1);
    if (kind == QLatin1String("Tab"))
        ok = ok && engine::IsNumericText(values[7], &d2);
    if (kind == QLatin1String("Gra"))
        ok = ok && designerBool(values[8], b1);
    if (row >= 0 && !ok) {
        platform::MsgBox(g35, platform::vbExclamation);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = bottom; r >= top; --r)
        MSFlexGrid1->item(r, column)->setText(geometry ? wholeMm(number) : answer);
    QApplication::restoreOverrideCursor();
    if (row < 0)
        return;   // no listed field to change
    const QString key = reports::FieldKey(List1->item(row)->text());
    Draw2D1->DFNPDF(key, geo[0] / MmPerUnitX, geo[1] / MmPerUnitY, geo[2] / MmPerUnitX, geo[3] / MmPerUnitY);
    Draw2D1->USEPDF(key);
    if (kind == QLatin1String("Tex"))
        Draw2D1->SetAttributesProp(values[4], values[5], d1, 0, false, false);
    else if (kind == QLatin1String("Gra"))
        Draw2D1->SetAttributesProp(QString(), QString(), d1, 0, b1, false);
    else if (kind == QLatin1String("Tab"))
        Draw2D1->SetAttributesProp(QString(), QString(), d1, d2, false, false);
    changed();
    RedrawFields();
}
