#include "editors/frmListCurves.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "editors/EditorSupport.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmListCurves::frmListCurves(QWidget* parent) : PointElementWindow(editors::PointEditor::List, parent)
{
    setObjectName(QStringLiteral("frmListCurves"));
    fieldGrid->addWidget(new QLabel(engine::KeyText(QStringLiteral("EDTA03"), QStringLiteral("Element Type"))), 0, 0);
    fieldGrid->addWidget(Combo1, 0, 1);
    fieldGrid->addWidget(labName, 0, 2);
    fieldGrid->addWidget(txtName, 0, 3);
    const char* labels[4] = {"X, Y, Z", "I, J, K", "A, B, C", "D, E, F"};
    for (int r = 0; r < 4; ++r) {
        fieldGrid->addWidget(new QLabel(QLatin1String(labels[r])), r + 1, 0);
        for (int c = 0; c < 3; ++c)
            fieldGrid->addWidget(paramBox(3 * r + c), r + 1, c + 1);
    }
    fieldGrid->addWidget(new QLabel(QStringLiteral("Ref 1")), 5, 0);
    fieldGrid->addWidget(txtRif1, 5, 1);
    fieldGrid->addWidget(new QLabel(QStringLiteral("Ref 2")), 5, 2);
    fieldGrid->addWidget(txtRif2, 5, 3);
    fieldGrid->addWidget(Command1, 6, 0);
    fieldGrid->addWidget(Shape1, 6, 1);
    comChangePos = new QPushButton(QStringLiteral("Pick"), Frame1);
    comChangePos->setToolTip(engine::KeyText(QStringLiteral("EDTA04"), QStringLiteral("Pick the position")));
    fieldGrid->addWidget(comChangePos, 6, 3);
    connect(comChangePos, &QPushButton::clicked, this, &frmListCurves::comChangePos_Click);
    modOthers::DrawElementHighlight(255);
}

void frmListCurves::comChangePos_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const core::WorkPlaneProps* wp = core::workPlaneProps(core::CurrentWorkPlane);
    if (!wp)
        return;
    core::PickRequest request;
    request.prompt = engine::KeyText(QStringLiteral("G14"), QStringLiteral("Click a position"));
    request.feedback = core::PickFeedback::RubberLine;
    if (d.LoadPseqName(fields_.initName)) {
        request.anchorX = d.GetDoubleProp(wp->first);
        request.anchorY = d.GetDoubleProp(wp->second);
    }
    request.dialog = this;
    const core::PickResult r = main->PickService().PickPosition(request);
    if (!r.picked)
        return;
    const double values[3] = {r.x, r.y, r.z};
    const char* props[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        const bool inPlane = QLatin1String(props[k]) == wp->first || QLatin1String(props[k]) == wp->second;
        const QString shown = inPlane ? numtext::FileToUser(numtext::Format(values[k], u"####0.0000")) : QStringLiteral("0");
        fields_.loaded[static_cast<size_t>(k)] = editors::LoadedField{shown, inPlane ? values[k] : 0.0};
        paramBox(k)->setText(shown);
    }
    show();
}
