#include "document/ImportDialogSupport.h"

#include "core/ProgramValues.h"
#include "document/OpenFileChoice.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QLabel>
#include <QLineEdit>

namespace document {

bool ChooseFileInto(QLabel& label, const QString& filter)
{
    const QString path = ChooseOpenFile(label.window(), filter);
    label.setText(path);
    if (path.isEmpty() && core::MacroRunningFlag)
        core::MacroAbortFlag = true;
    return !path.isEmpty();
}

bool NumberFieldValue(QLineEdit& field, double& value)
{
    if (engine::IsNumericText(field.text(), &value))
        return true;
    platform::MsgBox(engine::KeyText(QStringLiteral("G35"), QStringLiteral("Invalid value!")));
    field.selectAll();
    field.setFocus();
    return false;
}

} // namespace document
