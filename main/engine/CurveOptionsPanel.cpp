#include "engine/CurveOptionsPanel.h"

#include "engine/DialogPictures.h"
#include "engine/DialogSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace engine {
namespace {

QGroupBox* pairFrame(const QString& title, QRadioButton* (&buttons)[2], const QString& first,
                     const QString& second, QLabel*& image, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(frame);
    auto* column = new QVBoxLayout;
    auto* group = new QButtonGroup(frame);
    buttons[0] = new QRadioButton(first, frame);
    buttons[1] = new QRadioButton(second, frame);
    for (int k = 0; k < 2; ++k) {
        group->addButton(buttons[k], k);
        column->addWidget(buttons[k]);
    }
    layout->addLayout(column);
    image = new QLabel(frame);
    image->setFixedSize(43, 43);
    layout->addWidget(image);
    return frame;
}

} // namespace

CurveOptionsPanel::CurveOptionsPanel(const OptionPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures)
{
    Frame4 = pairFrame(KeyText(QStringLiteral("ACNO08"), QStringLiteral("Type")), optClosed,
                       KeyText(QStringLiteral("ACNO06"), QStringLiteral("Closed")),
                       KeyText(QStringLiteral("ACNO07"), QStringLiteral("Opened")), Image4, this);
    const QString side = KeyText(QStringLiteral("ACNO09"), QStringLiteral("Material side"));
    const bool ownTexts = pictures.radiusCorrectionKeys;
    Frame5 = pairFrame(side, optExternal,
                       ownTexts ? KeyText(QStringLiteral("RCOR06A"), QStringLiteral("External"))
                                : KeyText(QStringLiteral("ACNO12"), QStringLiteral("External")),
                       ownTexts ? KeyText(QStringLiteral("RCOR06"), QStringLiteral("Internal"))
                                : KeyText(QStringLiteral("ACNO13"), QStringLiteral("Internal")),
                       Image3, this);
    Frame6 = pairFrame(side, optMaterial,
                       ownTexts ? KeyText(QStringLiteral("RCOR07A"), QStringLiteral("Material on left"))
                                : KeyText(QStringLiteral("ACNO10"), QStringLiteral("Material on left")),
                       ownTexts ? KeyText(QStringLiteral("RCOR07"), QStringLiteral("Material on right"))
                                : KeyText(QStringLiteral("ACNO11"), QStringLiteral("Material on right")),
                       Image2, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame4);
    // The two material frames share one place; one of them shows at a time.
    auto* sides = new QGridLayout;
    sides->addWidget(Frame5, 0, 0);
    sides->addWidget(Frame6, 0, 0);
    layout->addLayout(sides);

    for (int k = 0; k < 2; ++k) {
        connect(optClosed[k], &QRadioButton::clicked, this, [this, k] { optClosed_Click(k); });
        connect(optExternal[k], &QRadioButton::clicked, this, [this, k] { optExternal_Click(k); });
        connect(optMaterial[k], &QRadioButton::clicked, this, [this, k] { optMaterial_Click(k); });
    }
}

void CurveOptionsPanel::show(QLabel* label, int number, int& shown)
{
    label->setPixmap(DialogPicture(number));
    shown = number;
}

void CurveOptionsPanel::optClosed_Click(int index)
{
    optClosed[index]->setChecked(true);
    Frame5->setVisible(index != 1);
    Frame6->setVisible(index != 0);
    show(Image4, optClosed[0]->isChecked() ? 1109 : 1108, image4Picture);
}

void CurveOptionsPanel::optExternal_Click(int index)
{
    optExternal[index]->setChecked(true);
    show(Image3, optExternal[0]->isChecked() ? pictures_.external : pictures_.internal, image3Picture);
}

void CurveOptionsPanel::optMaterial_Click(int index)
{
    optMaterial[index]->setChecked(true);
    show(Image2, optMaterial[0]->isChecked() ? pictures_.materialLeft : pictures_.materialRight, image2Picture);
}

void CurveOptionsPanel::selectDefaults(bool closed)
{
    optClosed_Click(closed ? 0 : 1);
    optExternal_Click(0);
    optMaterial_Click(0);
}

QString CurveOptionsPanel::closedCode() const { return optClosed[0]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"); }
QString CurveOptionsPanel::externalCode() const
{
    return optExternal[0]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}
QString CurveOptionsPanel::materialCode() const
{
    return optMaterial[0]->isChecked() ? QStringLiteral("L") : QStringLiteral("R");
}

} // namespace engine
