#pragma once
// The list controls the feature lists are read from and written to: clear, add, count, the text
// of an item and its selection. The dialogs hand over their QListWidget or QComboBox; the macro
// replay and the rotor run use a hidden list of names.
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QListWidget;

namespace modMRD {

class FeatureListControl {
public:
    virtual ~FeatureListControl() = default;
    virtual void clear() = 0;
    virtual void add(const QString& text) = 0;
    virtual int count() const = 0;
    // i from 0.
    virtual QString text(int i) const = 0;
    virtual bool selected(int i) const = 0;
    virtual void setSelected(int i, bool on) = 0;
};

// Over a list box: selection as the list box's own.
class ListWidgetFeatures : public FeatureListControl {
public:
    explicit ListWidgetFeatures(QListWidget& list) : list_(list) {}
    void clear() override;
    void add(const QString& text) override;
    int count() const override;
    QString text(int i) const override;
    bool selected(int i) const override;
    void setSelected(int i, bool on) override;

private:
    QListWidget& list_;
};

// Over a drop-down list: the current item is the one selected item.
class ComboFeatures : public FeatureListControl {
public:
    explicit ComboFeatures(QComboBox& combo) : combo_(combo) {}
    void clear() override;
    void add(const QString& text) override;
    int count() const override;
    QString text(int i) const override;
    bool selected(int i) const override;
    void setSelected(int i, bool on) override;

private:
    QComboBox& combo_;
};

// A hidden list of names with their selection.
class NameListFeatures : public FeatureListControl {
public:
    void clear() override;
    void add(const QString& text) override;
    int count() const override { return int(items_.size()); }
    QString text(int i) const override;
    bool selected(int i) const override;
    void setSelected(int i, bool on) override;
    // Adds the name and selects it.
    void addSelected(const QString& text);
    QStringList selectedTexts() const;

private:
    struct Item {
        QString text;
        bool selected = false;
    };
    std::vector<Item> items_;
};

// The selected items' texts in list order.
QStringList SelectedTexts(const FeatureListControl& list);

} // namespace modMRD
