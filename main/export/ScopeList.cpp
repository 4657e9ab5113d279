#include "export/ScopeList.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QComboBox>

namespace exports {

void FillScopeList(QComboBox* list, const QString& prefix)
{
    const QString current = core::mainWindow()->Draw2D1().GetPSeqName();
    list->addItem(engine::KeyTextWithName(prefix + QStringLiteral("01"), QStringLiteral("Current element (%)"), current));
    list->addItem(engine::KeyText(prefix + QStringLiteral("02"), QStringLiteral("All visible curves")));
    list->addItem(engine::KeyText(prefix + QStringLiteral("03"), QStringLiteral("All curves")));
    list->setCurrentIndex(0);
}

} // namespace exports
