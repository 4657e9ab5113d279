#pragma once
// Text fields take their whole text. A line edit of the toolkit cuts a longer text at its
// default maximum of 32,767 characters without a word, whether typed, pasted or set, and the
// program's fields take expressions and texts of any length (a macro field of 40,000
// characters must not lose its end). Installed once on the application, this lifts that
// maximum of every line edit as it is made, the line edits of combo boxes and input boxes
// included; a maximum that a window sets on purpose afterwards stays as it is set.
//
//   QApplication app(argc, argv);
//   platform::TakeWholeTexts(app);
class QApplication;

namespace platform {

// The maximum that line edits get, the most a line edit can hold.
inline constexpr int kWholeTextMaxLength = 2147483647;

void TakeWholeTexts(QApplication& app);

} // namespace platform
