// Sessions of each family of construction and editing commands recorded through their dialogs,
// saved, read back and played into an empty store: the store comes out the same.
#include "SessionReplayTest.h"

#include "generate/frmGenLIN.h"

#include <QCheckBox>
#include <QPushButton>

TEST_F(SessionReplayTest, GenerationSession)
{
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        frmGenPNT dlg;
        dlg.txtName->setText(QStringLiteral("Q"));
        dlg.txtX->setText(QStringLiteral("P.X + CIR.A"));
        dlg.txtZ->setText(QStringLiteral("-2.5"));
        leaveField(dlg.txtX);
        leaveField(dlg.txtZ);
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
    });
    EXPECT_EQ(names(), (QStringList{"P", "CIR", "RING", "Q"}));
    EXPECT_EQ(element("Q").x, 9);
    EXPECT_EQ(element("Q").z, -2.5);
    EXPECT_EQ(element("RING").points().size(), 36u);
    EXPECT_TRUE(lines.contains("  CreateTheoPoint,X,P.X + CIR.A")) << lines.join('\n').toStdString();
}
