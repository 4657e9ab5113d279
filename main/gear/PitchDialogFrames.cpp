#include "gear/PitchDialogFrames.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "gear/PitchRunoutDialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gearpitch {

namespace {

QRect pitchFramePlace(const QRect& twips) { return DialogTwips(twips.x(), twips.y(), twips.width(), twips.height()); }

} // namespace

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
