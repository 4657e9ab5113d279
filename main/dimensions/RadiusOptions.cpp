#include "dimensions/RadiusOptions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace dimensions {

QGroupBox* RadiusFrame(QWidget* parent, const QString& caption, QRadioButton* (&options)[3])
{
    auto* frame = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(frame);
    const char* captions[] = {"No", "+R", "-R"};
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        row->addWidget(options[i]);
    }
    options[0]->setChecked(true);
    frame->hide();
    return frame;
}

int RadiusFactor(QRadioButton* const* options)
{
    return options[1]->isChecked() ? 1 : options[2]->isChecked() ? -1 : 0;
}

void SetRadiusFactor(QRadioButton* const* options, int factor)
{
    options[factor == 1 ? 1 : factor == -1 ? 2 : 0]->setChecked(true);
}

} // namespace dimensions
