#include "platform/progress/ProgressBox.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr qint64 kProgressPumpMs = 20;
constexpr int kProgressSteps = 1000;
} // namespace

ProgressBox::ProgressBox(QString text, QString title, int delayMs)
    : text_(std::move(text)), title_(std::move(title)), delayMs_(delayMs)
{
    clock_.start();
}

ProgressBox::~ProgressBox() = default;

bool ProgressBox::pump(double share)
{
    const qint64 now = clock_.elapsed();
    if (lastPump_ >= 0 && now - lastPump_ < kProgressPumpMs)
        return cancelled_;
    lastPump_ = now;
    if (!box_ && delayMs_ >= 0 && now >= delayMs_ && qobject_cast<QApplication*>(QCoreApplication::instance()))
        open();
    if (box_) {
        if (share >= 0.0 && box_->maximum() == 0)
            box_->setRange(0, kProgressSteps);
        if (share >= 0.0)
            box_->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kProgressSteps)));
    }
    QCoreApplication::processEvents(box_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    cancelled_ = cancelled_ || (box_ && box_->wasCanceled());
    return cancelled_;
}

WorkProgress ProgressBox::callback()
{
    return [this](double share) { return !pump(share); };
}

void ProgressBox::open()
{
    box_ = std::make_unique<QProgressDialog>(text_, QStringLiteral("Cancel"), 0, 0);
    if (!title_.isEmpty())
        box_->setWindowTitle(title_);
    box_->setWindowModality(Qt::ApplicationModal);
    box_->setMinimumDuration(0);
    box_->setAutoReset(false);
    box_->setAutoClose(false);
    box_->show();
}

} // namespace platform
