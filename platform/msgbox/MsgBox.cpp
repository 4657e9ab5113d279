#include "platform/msgbox/MsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {
namespace {

MsgBoxHook& hookRef()
{
    static MsgBoxHook hook;
    return hook;
}

QString& defaultTitle()
{
    static QString title = QStringLiteral("Zolvane");
    return title;
}

struct ButtonSpec {
    QMessageBox::StandardButton qt;
    int result;
};

QList<ButtonSpec> buttonsFor(int style)
{
    switch (style & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

MsgBoxHook setMsgBoxHook(MsgBoxHook hook)
{
    MsgBoxHook old = std::move(hookRef());
    hookRef() = std::move(hook);
    return old;
}

void setDefaultMsgBoxTitle(const QString& title) { defaultTitle() = title; }

int MsgBox(const QString& prompt, int style, const QString& title)
{
    const QString caption = title.isEmpty() ? defaultTitle() : title;
    if (hookRef())
        return hookRef()(MsgBoxRequest{false, prompt, caption, style, QString()}).button;

    const QList<ButtonSpec> buttons = buttonsFor(style);
    QMessageBox box(iconFor(style), caption, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    for (const ButtonSpec& b : buttons)
        box.addButton(b.qt);
    const int def = (style & 0x300) >> 8;
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].qt);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonSpec& b : buttons)
        if (b.qt == pressed)
            return b.result;
    // Closed by the window frame: cancel where there is one, else the only button.
    for (const ButtonSpec& b : buttons)
        if (b.result == vbCancel)
            return vbCancel;
    return buttons.size() == 1 ? buttons.front().result : vbCancel;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* cancelled)
{
    const QString caption = title.isEmpty() ? defaultTitle() : title;
    MsgBoxAnswer answer;
    if (hookRef()) {
        answer = hookRef()(MsgBoxRequest{true, prompt, caption, vbOKCancel, defaultText});
    } else {
        bool ok = false;
        answer.text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                            QLineEdit::Normal, defaultText, &ok);
        answer.button = ok ? vbOK : vbCancel;
    }
    const bool wasCancelled = answer.button != vbOK;
    if (cancelled)
        *cancelled = wasCancelled;
    return wasCancelled ? QString() : answer.text;
}

MsgBoxRecorder::MsgBoxRecorder(int defaultButton) : defaultButton_(defaultButton)
{
    previous_ = setMsgBoxHook([this](const MsgBoxRequest& r) { return answer(r); });
}

MsgBoxRecorder::~MsgBoxRecorder() { setMsgBoxHook(std::move(previous_)); }

void MsgBoxRecorder::queueButton(int button) { queue_.append(MsgBoxAnswer{button, QString()}); }

void MsgBoxRecorder::queueInput(const QString& text, bool ok)
{
    queue_.append(MsgBoxAnswer{ok ? vbOK : vbCancel, text});
}

MsgBoxAnswer MsgBoxRecorder::answer(const MsgBoxRequest& r)
{
    shown_.append(r);
    if (!queue_.isEmpty())
        return queue_.takeFirst();
    if (r.isInput)
        return MsgBoxAnswer{vbOK, r.defaultText};
    return MsgBoxAnswer{defaultButton_, QString()};
}

} // namespace platform
