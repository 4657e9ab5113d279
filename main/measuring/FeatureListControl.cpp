#include "measuring/FeatureListControl.h"

#include <QComboBox>
#include <QListWidget>

namespace modMRD {

void ListWidgetFeatures::clear() { list_.clear(); }
void ListWidgetFeatures::add(const QString& text) { list_.addItem(text); }
int ListWidgetFeatures::count() const { return list_.count(); }

QString ListWidgetFeatures::text(int i) const
{
    const QListWidgetItem* item = list_.item(i);
    return item ? item->text() : QString();
}

bool ListWidgetFeatures::selected(int i) const
{
    const QListWidgetItem* item = list_.item(i);
    return item && item->isSelected();
}

void ListWidgetFeatures::setSelected(int i, bool on)
{
    if (QListWidgetItem* item = list_.item(i))
        item->setSelected(on);
}

void ComboFeatures::clear() { combo_.clear(); }
void ComboFeatures::add(const QString& text) { combo_.addItem(text); }
int ComboFeatures::count() const { return combo_.count(); }
QString ComboFeatures::text(int i) const { return combo_.itemText(i); }
bool ComboFeatures::selected(int i) const { return combo_.currentIndex() == i; }

void ComboFeatures::setSelected(int i, bool on)
{
    if (on)
        combo_.setCurrentIndex(i);
    else if (combo_.currentIndex() == i)
        combo_.setCurrentIndex(-1);
}

void NameListFeatures::clear() { items_.clear(); }
void NameListFeatures::add(const QString& text) { items_.push_back({text, false}); }

QString NameListFeatures::text(int i) const
{
    return i >= 0 && i < count() ? items_[size_t(i)].text : QString();
}

bool NameListFeatures::selected(int i) const { return i >= 0 && i < count() && items_[size_t(i)].selected; }

void NameListFeatures::setSelected(int i, bool on)
{
    if (i >= 0 && i < count())
        items_[size_t(i)].selected = on;
}

void NameListFeatures::addSelected(const QString& text) { items_.push_back({text, true}); }

QStringList NameListFeatures::selectedTexts() const { return SelectedTexts(*this); }

QStringList SelectedTexts(const FeatureListControl& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        if (list.selected(i))
            out << list.text(i);
    return out;
}

} // namespace modMRD
