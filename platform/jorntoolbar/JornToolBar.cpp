#include "platform/jorntoolbar/JornToolBar.h"

#include <QAction>

namespace platform {

JornToolBar::JornToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

int JornToolBar::AddButton(const QString& caption, const QString& key, const QString& tooltip)
{
    QAction* a = addAction(caption);
    a->setObjectName(key);
    a->setToolTip(tooltip);
    const int position = ButtonCount();
    connect(a, &QAction::triggered, this, [this, position, key] { emit ButtonClick(position, key); });
    return position;
}

int JornToolBar::ButtonCount() const { return static_cast<int>(actions().size()); }

QAction* JornToolBar::Button(int position) const
{
    const QList<QAction*> all = actions();
    return position >= 1 && position <= all.size() ? all[position - 1] : nullptr;
}

void JornToolBar::Click(int position)
{
    if (QAction* a = Button(position))
        a->trigger();
}

} // namespace platform
