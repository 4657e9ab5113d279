// The expression builder opened with Ctrl+E from a numeric field: references of points, lines
// and circles, the value of the expression, and the text handed back on OK only.
#include "MacroTest.h"
#include "core/ExpressionBuilderEntry.h"

#include "macro/frmExpressionBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class BuilderTest : public MacroTest {
protected:
    // Opens the builder from the field with Ctrl+E; `act` works it and closes it.
    void openWith(QLineEdit& field, const std::function<void(frmExpressionBuilder&)>& act)
    {
        QTimer::singleShot(0, [act] {
            auto* b = qobject_cast<frmExpressionBuilder*>(QApplication::activeModalWidget());
            ASSERT_NE(b, nullptr);
            act(*b);
        });
        // The field's own window is the active one, as a dialog's field is when the user types
        // in it (the main window's Ctrl+E entry must not take the key).
        field.show();
        QApplication::setActiveWindow(&field);
        QTest::keyClick(&field, Qt::Key_E, Qt::ControlModifier);
    }
};

TEST_F(BuilderTest, ComposesAnExpressionFromElementsForTheField)
{
    addElement("P1", "PNT", 3, 4);
    addCurve("C1", {{0, 0, 0}});
    addElement("CIR1", "CIR", 1, 2, 0, 10);
    d().LoadPseqName("C1");
    QLineEdit field;
    macro::InstallExpressionBuilder();
    core::AttachExpressionBuilder(&field);
    field.setText("1");

    QStringList listed;
    QString described, value, current;
    openWith(field, [&](frmExpressionBuilder& b) {
        for (int i = 0; i < b.List1->count(); ++i)
            listed << b.List1->item(i)->text();
        b.Command1_Click(0);
        b.List1->setCurrentRow(0); // P1
        b.List2->setCurrentRow(7); // PR
        b.List2_Click();
        described = b.Label1->text();
        value = b.Label2->text();
        b.Command2_Click();
        current = b.Label3->text();
        b.OKButton->click();
    });
    EXPECT_EQ(listed, QStringList({"P1", "CIR1"}));
    EXPECT_EQ(described, "Value of the polar radius to P1");
    EXPECT_EQ(value, "5.000"); // |(3, 4)|
    EXPECT_EQ(field.text(), "1+P1.PR");
    EXPECT_EQ(current, "Current value of the expression : 6.000");
    EXPECT_EQ(d().GetPSeqName(), "C1") << "the current element stays";

    openWith(field, [](frmExpressionBuilder& b) {
        b.Text1->setText("2*(");
        EXPECT_EQ(b.Label3->text(), "Error in expression!");
        b.CancelButton->click();
    });
    EXPECT_EQ(field.text(), "1+P1.PR") << "Cancel keeps the field's text";
}
