#include "measuring/probe/TipSplitFrames.h"

#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace probe {

TipSplitFrames::TipSplitFrames(QWidget* owner, const QString& parametersCaption, const QString& probeCaption)
{
    parameters = new QGroupBox(parametersCaption, owner);
    selection = new QComboBox(parameters);
    side[0] = new QRadioButton(QStringLiteral("Internal"), parameters);
    side[1] = new QRadioButton(QStringLiteral("External"), parameters);
    overlap = new QCheckBox(QStringLiteral("Overlap begin/end"), parameters);
    labDelay = new QLabel(QStringLiteral("Delay for tip change"), parameters);
    txtDelay = new QLineEdit(parameters);
    txtDelay->setAlignment(Qt::AlignRight);
    labDelayDeg = new QLabel(QStringLiteral("deg"), parameters);
    auto* grid = new QGridLayout(parameters);
    grid->addWidget(selection, 0, 0, 1, 3);
    grid->addWidget(side[0], 1, 0, 1, 3);
    grid->addWidget(side[1], 2, 0, 1, 3);
    grid->addWidget(overlap, 3, 0, 1, 3);
    grid->addWidget(labDelay, 4, 0);
    grid->addWidget(txtDelay, 4, 1);
    grid->addWidget(labDelayDeg, 4, 2);

    probeFrame = new QGroupBox(probeCaption, owner);
    preview = new plotwerk::Draw2D(probeFrame);
    preview->setFixedSize(200, 200);
    change = new QPushButton(QStringLiteral("Change"), probeFrame);
    probeLayout = new QVBoxLayout(probeFrame);
    probeLayout->addWidget(preview);
    probeLayout->addWidget(change);
    core::SectionPreview(*preview).SetUp();

    side[1]->setChecked(true);
    selection->addItems({QStringLiteral("Polar selection"), QStringLiteral("Vector selection")});
    selection->setCurrentIndex(0);
    SelectionChanged();
    QObject::connect(selection, &QComboBox::currentIndexChanged, parameters, [this] { SelectionChanged(); });
    txtDelay->setText(QStringLiteral("0"));
}

int TipSplitFrames::SideSign() const { return side[0]->isChecked() ? 1 : -1; }

int TipSplitFrames::OverlapFlag() const { return overlap->isChecked() ? 1 : 0; }

void TipSplitFrames::SelectionChanged()
{
    const bool polar = selection->currentIndex() == 0;
    side[0]->setVisible(polar);
    side[1]->setVisible(polar);
}

} // namespace probe
