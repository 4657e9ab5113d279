#include "autoconstruct/DialogFields.h"

#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QLineEdit>

namespace autoconstruct {

bool RefuseNumberField(QLineEdit* field)
{
    platform::MsgBox(engine::KeyText(QStringLiteral("G35"), QStringLiteral("Enter a valid number!")));
    field->selectAll();
    field->setFocus();
    return false;
}

} // namespace autoconstruct
