#include "gear/PitchDialogFrames.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "gear/PitchRunoutDialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace gearpitch {

namespace {

QRect pitchFramePlace(const QRect& twips) { return DialogTwips(twips.x(), twips.y(), twips.width(), twips.height()); }

int pitchRightmost(const QWidget& frame)
{
    int right = 0;
    for (const QWidget* w : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        right = std::max(right, w->geometry().x() + w->geometry().width());
    return right;
}

} // namespace

int WidenForCaptions(QWidget& window, std::initializer_list<QWidget*> frames)
{
    int grow = 0;
    QSet<QWidget*> moved;
    for (QWidget* frame : frames) {
        const int slack = frame->width() - pitchRightmost(*frame);
        // Labels and the lists that hold fixed captions (filled before this call); a list of
        // element names is filled later and keeps its width.
        QList<QWidget*> labels;
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* list = qobject_cast<QComboBox*>(w);
            if (qobject_cast<QLabel*>(w) || (list && list->count() > 0))
                labels << w;
        }
        std::sort(labels.begin(), labels.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (QWidget* label : labels) {
            const int lack = label->sizeHint().width() - label->width();
            if (lack <= 0)
                continue;
            const QRect g = label->geometry();
            for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != label && w->x() >= g.x() + g.width() - 1 && w->y() < g.y() + g.height() &&
                    w->y() + w->height() > g.y()) {
                    w->move(w->x() + lack, w->y());
                    moved.insert(w);
                }
            label->resize(label->sizeHint().width(), label->height());
        }
        grow = std::max(grow, pitchRightmost(*frame) + slack - frame->width());
    }
    if (grow <= 0)
        return 0;
    for (QWidget* frame : frames) {
        const int width = frame->width();
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (moved.contains(w))
                continue;
            if (w->width() > width / 2)
                w->resize(w->width() + grow, w->height());
            else if (w->x() + w->width() > width - w->width() / 2 - 16)
                w->move(w->x() + grow, w->y());
        }
        frame->resize(width + grow, frame->height());
    }
    window.setFixedSize(window.width() + grow, window.height());
    return grow;
}

void PitchDialogFrames::BuildSourceFrame(QWidget* window, const QRect& frameTwips)
{
    using engine::KeyText;
    Frame1 = new QGroupBox(KeyText(QStringLiteral("PITCH01"), QStringLiteral("Source points and reference")), window);
    Frame1->setGeometry(pitchFramePlace(frameTwips));
    labResName = new QLabel(KeyText(QStringLiteral("PITCH02"), QStringLiteral("Result")), Frame1);
    labResName->setGeometry(DialogTwips(240, 360, 1335, 255));
    txtRes = new QLineEdit(Frame1);
    txtRes->setGeometry(DialogTwips(1680, 360, 1455, 285));
    labSource = new QLabel(KeyText(QStringLiteral("PITCH03"), QStringLiteral("Source points")), Frame1);
    labSource->setGeometry(DialogTwips(240, 840, 1335, 255));
    comboSource = new QComboBox(Frame1);
    comboSource->setGeometry(DialogTwips(1680, 840, 2535, 315));
}

void PitchDialogFrames::BuildSettingsFrame(QWidget* window, const QRect& frameTwips, const QRect& printTwips)
{
    using engine::KeyText;
    Frame2 = new QGroupBox(KeyText(QStringLiteral("PITCH09"), QStringLiteral("Settings")), window);
    Frame2->setGeometry(pitchFramePlace(frameTwips));
    labAmp = new QLabel(KeyText(QStringLiteral("PITCH10"), QStringLiteral("Amplif.")), Frame2);
    labAmp->setGeometry(DialogTwips(240, 360, 975, 255));
    txtAmp = new QLineEdit(QStringLiteral("100"), Frame2);
    txtAmp->setAlignment(Qt::AlignRight);
    txtAmp->setGeometry(DialogTwips(1320, 360, 735, 285));
    Command3 = new QPushButton(KeyText(QStringLiteral("MF06"), QStringLiteral("Print")), Frame2);
    Command3->setGeometry(pitchFramePlace(printTwips));
}

void PitchDialogFrames::BuildButtonRow(QWidget* window, int topTwips, int cancelLeftTwips, int okLeftTwips)
{
    Command1 = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), window);
    Command1->setGeometry(DialogTwips(cancelLeftTwips, topTwips, 1215, 375));
    Command2 = new QPushButton(engine::KeyText(QStringLiteral("G22"), QStringLiteral("OK")), window);
    Command2->setGeometry(DialogTwips(okLeftTwips, topTwips, 1215, 375));
}

void PitchDialogFrames::FillSourceAndResult(const DocumentLists& lists)
{
    FillSourceList(*comboSource, lists);
    txtRes->setText(engine::ProposeResultName(core::NameBasePITCH));
}

} // namespace gearpitch
