#pragma once
// Message box and input box behind one function each. A hook lets tests and unattended
// macro runs give the answer instead of a person; every request is offered to the hook.
#include <QList>
#include <QString>
#include <functional>

namespace platform {

// Buttons (low bits), icon and default button, combined with |.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxRequest {
    bool isInput = false;     // true for InputBox
    QString prompt;
    QString title;
    int style = vbOKOnly;     // MsgBox only
    QString defaultText;      // InputBox only
};

struct MsgBoxAnswer {
    int button = vbOK;        // MsgBox: the button pressed; InputBox: vbOK or vbCancel
    QString text;             // InputBox: the text entered
};

using MsgBoxHook = std::function<MsgBoxAnswer(const MsgBoxRequest&)>;

// Shows a message box (or asks the hook) and returns the button pressed.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// Shows an input box; returns the text entered, or an empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString(), bool* cancelled = nullptr);

// Installs the hook (an empty function removes it); returns the previous one.
MsgBoxHook setMsgBoxHook(MsgBoxHook hook);

// The title used when the caller gives none.
void setDefaultMsgBoxTitle(const QString& title);

// Answers boxes from a queue instead of a person and keeps what would have been shown;
// for tests and unattended runs. Installs itself as the hook for its lifetime.
class MsgBoxRecorder {
public:
    explicit MsgBoxRecorder(int defaultButton = vbOK);
    ~MsgBoxRecorder();
    MsgBoxRecorder(const MsgBoxRecorder&) = delete;
    MsgBoxRecorder& operator=(const MsgBoxRecorder&) = delete;

    void queueButton(int button);                  // next MsgBox answer
    void queueInput(const QString& text, bool ok = true); // next InputBox answer
    const QList<MsgBoxRequest>& shown() const { return shown_; }
    QString lastPrompt() const { return shown_.isEmpty() ? QString() : shown_.back().prompt; }
    void clear() { shown_.clear(); }

private:
    MsgBoxAnswer answer(const MsgBoxRequest& r);
    int defaultButton_;
    QList<MsgBoxAnswer> queue_;
    QList<MsgBoxRequest> shown_;
    MsgBoxHook previous_;
};

} // namespace platform
