// Sessions through the element editors, the display panels and the dimension editor, recorded
// with the program's own clicks, saved, read back and played unattended into an empty store:
// every field of every element comes out as the session left it. A check box of the panels or
// the dimension editor's Apply recorded a second "ShowOptions" block without a name, at which
// the replay stopped; a renamed curve was recorded under its new name, which the replay could
// not find.
#include "SessionReplayTest.h"

#include "dimensions/frmDimPos.h"
#include "dimensions/frmEditDIM.h"
#include "editors/frmEditCIR.h"
#include "editors/frmEditCRV.h"
#include "editors/frmListCurves.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class EditorSessionTest : public SessionReplayTest {
protected:
    // Makes the element active as a click in the tree does.
    void activate(const QString& name)
    {
        w->ActiveName() = name;
        d().LoadPseqName(name);
        w->SetCurveFlags(name);
    }
};

} // namespace

TEST_F(EditorSessionTest, EditorsPanelsAndTheDimensionEditorReplayToEveryField)
{
    everyField = true;
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        // A position dimension of P, its label placed with a click.
        activate(QStringLiteral("P"));
        {
            frmDimPos pos(w.get());
            pos.checks[0]->setChecked(true);
            const QRect r = d().drawField()->rect();
            clickDrawingWhenAsked({r.center() + QPoint(r.width() / 8, 0)});
            ASSERT_TRUE(pos.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        const QString dim = QStringLiteral("POS_1");
        ASSERT_TRUE(d().HasPseqName(dim));
        // "Check tolerance" of the dimension, ticked in the panel.
        activate(dim);
        w->chkConnectPoints->click();
        // The dimension editor: a nominal and a tolerance typed, Apply.
        {
            frmEditDIM editor(w.get());
            editor.Nom[0]->setText(QStringLiteral("3.25"));
            editor.UT[0]->setText(QStringLiteral("0.05"));
            editor.butOK->click();
        }
        // The curve editor: RING renamed RING2, the worst deviations shown, OK.
        activate(QStringLiteral("RING"));
        {
            frmEditCRV editor(w.get());
            editor.txtName->setText(QStringLiteral("RING2"));
            editor.Combo2->setCurrentIndex(1);
            editor.Combo2_Click();
            editor.butOK->click();
        }
        // A panel field of the renamed curve.
        activate(QStringLiteral("RING2"));
        w->chkShowTols->click();
        // The circle editor: a new centre X, OK.
        activate(QStringLiteral("CIR"));
        {
            frmEditCIR editor(w.get());
            editor.txtX->setText(QStringLiteral("1.5"));
            editor.Command3->click();
        }
        // The point-list editor: P renamed P7 with a new Y, OK.
        activate(QStringLiteral("P"));
        {
            frmListCurves editor(w.get());
            editor.txtName->setText(QStringLiteral("P7"));
            editor.txtY->setText(QStringLiteral("4.5"));
            editor.butOK->click();
        }
    });
    for (const QString& line : lines)
        EXPECT_NE(line, QStringLiteral("ShowOptions,Start")) << "a block without a name";
    EXPECT_EQ(names().filter(QStringLiteral("RING")), QStringList{QStringLiteral("RING2")});
    EXPECT_TRUE(names().contains(QStringLiteral("P7")) && !names().contains(QStringLiteral("P")));
    EXPECT_EQ(element(QStringLiteral("CIR")).x, 1.5);
    EXPECT_EQ(element(QStringLiteral("RING2")).a, 1) << "the worst deviations shown";
    EXPECT_EQ(element(QStringLiteral("POS_1")).points().at(0).y, 3.25);
}
