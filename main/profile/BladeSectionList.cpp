#include "profile/BladeSectionList.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QListWidget>

namespace blade {

void FillSectionList(QListWidget& list)
{
    const QString current = core::mainWindow()->Draw2D1().GetPSeqName();
    for (const QString& name : engine::CurveNames()) {
        auto* item = new QListWidgetItem(name, &list);
        if (name == current) {
            item->setSelected(true);
            list.setCurrentItem(item, QItemSelectionModel::Select);
        }
    }
}

bool RefreshSectionPreview(plotwerk::Draw2D& preview, const QListWidget& list, double widen)
{
    QStringList selected;
    for (int k = 0; k < list.count(); ++k)
        if (list.item(k)->isSelected())
            selected << list.item(k)->text();
    const bool drawn = core::SectionPreview(preview).RefreshSingle(list.currentRow() >= 0 || !selected.isEmpty(),
                                                                   selected, core::CurrentWorkPlane, widen);
    preview.update();
    return drawn;
}

} // namespace blade
