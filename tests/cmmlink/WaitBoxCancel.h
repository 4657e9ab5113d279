#pragma once
// Presses Cancel on a wait box with a real mouse click once the box shows: the clicker looks
// for a visible progress box every 20 ms while the code under test keeps the event loop going.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <limits>

class WaitBoxCancel {
public:
    WaitBoxCancel()
    {
        clock_.start();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QPushButton* cancel = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
                    cancel = box->findChild<QPushButton*>();
                    title_ = box->windowTitle();
                    label_ = box->labelText();
                }
            if (!cancel) return;
            timer_.stop();
            clickedAt_ = clock_.elapsed();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        timer_.start();
    }
    // Milliseconds from the click to now; the largest number when no box was clicked.
    qint64 sinceClick() const
    {
        return clickedAt_ < 0 ? std::numeric_limits<qint64>::max() : clock_.elapsed() - clickedAt_;
    }
    qint64 clickedAt() const { return clickedAt_; }   // after the clicker was made
    QString title() const { return title_; }
    QString label() const { return label_; }
    static bool anyBoxShown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) return true;
        return false;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 clickedAt_ = -1;
    QString title_, label_;
};
