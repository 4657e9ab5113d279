#include "dimensions/AnglePreviewDraw.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dimensions {
namespace {

constexpr qint32 kPreviewGreen = 65280;

} // namespace

void SetUpAnglePreview(plotwerk::Draw2D& preview)
{
    preview.SetDev(QStringLiteral("TT"));
    preview.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.8, 0.9);
    preview.USEPDF(QStringLiteral("A"));
    preview.SETPSC1(-100.0, 100.0, -100.0, 100.0);
}

plotwerk::Draw2D* LayOutAngleDialog(QDialog& dialog, QWidget* choices, QPushButton*& ok, QPushButton*& cancel)
{
    auto* preview = new plotwerk::Draw2D(&dialog);
    preview->setFixedSize(225, 217);
    ok = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), &dialog);
    cancel = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), &dialog);
    auto* top = new QHBoxLayout;
    top->addWidget(choices);
    top->addWidget(preview);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addLayout(engine::ButtonRow(cancel, ok));
    SetUpAnglePreview(*preview);
    return preview;
}

void DrawAnglePreview(plotwerk::Draw2D& preview, const std::vector<PreviewLine>& lines, const AnglePreview* plan)
{
    preview.SetDev(QStringLiteral("TT"));
    preview.USEPDF(QStringLiteral("A"));
    preview.CLSDRAW();
    preview.DRAWAXIS(0, 0, 1000, 1000, 0.05, false, core::CurrentWorkPlane);
    preview.DrawProp(0, 0, 1);
    for (const PreviewLine& l : lines)
        preview.DRAWARROW(l.arrow.x1, l.arrow.y1, l.arrow.x2, l.arrow.y2, 1, l.color, 0.05, 30);
    if (!plan)
        return;
    for (const PreviewArc& a : plan->arcs)
        preview.DRAWARC(100, 0, 0, a.from, a.to, kPreviewGreen, true, a.headAtFrom, a.headAtTo);
    for (const PreviewArrow& h : plan->heads)
        preview.DRAWARROW(h.x1, h.y1, h.x2, h.y2, 1, kPreviewGreen, 0.05, 30);
    const QString text =
        numtext::FileToUser(numtext::Format(plan->text, modOthers::DecimalsFormat(core::AppSettings.Decimals)));
    preview.DRAWSTR(-100, 100, text, QStringLiteral("left"), QStringLiteral("down"));
}

} // namespace dimensions
