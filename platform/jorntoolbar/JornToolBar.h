#pragma once
// The toolbar control of the windows that switch pages with a row of buttons: a thin QToolBar
// whose buttons carry a caption, a key and a tooltip, and whose click event gives the pressed
// button's position (1-based) and its key.
#include <QString>
#include <QToolBar>

namespace platform {

class JornToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit JornToolBar(QWidget* parent = nullptr);

    // Appends a button; returns its position (1 for the first).
    int AddButton(const QString& caption, const QString& key, const QString& tooltip);
    int ButtonCount() const;
    // The button at a position, nullptr outside 1..ButtonCount().
    QAction* Button(int position) const;
    // Presses the button at a position as a click would (nothing outside the range).
    void Click(int position);

signals:
    void ButtonClick(int position, const QString& key);
};

} // namespace platform
