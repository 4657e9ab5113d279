#pragma once
// The box of long work started from a window (opening, saving, an engine run, a wait on the
// measuring software or the machine controller). It shows once
// the work has taken longer than a moment, application-modal, so that the user reaches nothing
// but its Cancel button while window events go on; with a bar when the share done is known.
// Workers stay Qt-free: they take a WorkProgress and stop, changing nothing, when it says so.
//
//   platform::ProgressBox box(main->GetText("WAI01"));
//   if (!document::FileSave(path, &error, box.callback()) && box.cancelled()) { ... }
//
// Without a graphical application (tests of workers, the engine program) no box ever shows and
// the work cannot be cancelled through it.
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;

namespace platform {

// Called now and then by long work with the share done (0 to 1, or below 0 when unknown);
// false asks the work to stop.
using WorkProgress = std::function<bool(double share)>;

class ProgressBox {
public:
    explicit ProgressBox(QString text, QString title = QString(), int delayMs = 600);
    ~ProgressBox();
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

    // Lets window events run (user input only once the box shows) and moves the bar; true when
    // the user has cancelled. Cheap to call often: events run at most every few milliseconds.
    bool pump(double share = -1.0);
    bool cancelled() const { return cancelled_; }
    // Whether the box stands on the screen (user input then reaches its Cancel).
    bool showing() const { return box_ != nullptr; }
    // pump as a WorkProgress: false once cancelled.
    WorkProgress callback();

private:
    void open();

    QString text_, title_;
    int delayMs_;
    QElapsedTimer clock_;
    qint64 lastPump_ = -1;
    bool cancelled_ = false;
    std::unique_ptr<QProgressDialog> box_;
};

} // namespace platform
