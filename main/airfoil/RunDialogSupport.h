#pragma once
// What an evaluation window needs around its run: its progress frame and list as the run's
// view, and a guard that suspends macro recording and disables the window while the run works
// (both back on every way out).
#include "airfoil/AirfoilRun.h"
#include "core/MacroRun.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"

#include <QGroupBox>
#include <QListWidget>
#include <QTime>

namespace airfoil {

class ListRunView : public AirfoilRunView {
public:
    ListRunView(QGroupBox* frame, QListWidget* list) : frame_(frame), list_(list) {}
    void ShowProgressFrame(bool shown) override { frame_->setVisible(shown); }
    void ClearProgress() override { list_->clear(); }
    void AddProgressLine(const QString& literal) override { AddTimedLine(list_, literal); }
    // The time of day "hh:mm:ss" and the literal (which begins with a blank), shown at once.
    static void AddTimedLine(QListWidget* list, const QString& literal)
    {
        list->addItem(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + literal);
        list->repaint();
    }

private:
    QGroupBox* frame_;
    QListWidget* list_;
};

class RunDialogGuard {
public:
    explicit RunDialogGuard(QWidget& dlg) : dlg_(dlg) { dlg_.setEnabled(false); }
    ~RunDialogGuard() { dlg_.setEnabled(true); }
    RunDialogGuard(const RunDialogGuard&) = delete;
    RunDialogGuard& operator=(const RunDialogGuard&) = delete;

private:
    QWidget& dlg_;
    const core::MacroRecordingPause recording_;   // off while the run works
};

// The end of an evaluation window's OK once its checks passed: the block recorded while the
// user records, "Record ONLY" says so and runs nothing, otherwise the run under the guard and
// the drawing redrawn.
template <typename Record, typename Run>
bool RecordAndRun(QWidget& dlg, bool recordOnly, const QString& recordedOnlyText, Record record, Run run)
{
    if (core::MacroRecordingFlag)
        record();
    if (recordOnly) {
        platform::MsgBox(recordedOnlyText, platform::vbInformation);
        return true;
    }
    bool completed = false;
    {
        const RunDialogGuard guard(dlg);
        completed = run();
    }
    core::mainWindow()->DrawP(false);
    return completed;
}

} // namespace airfoil
