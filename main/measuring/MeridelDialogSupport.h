#pragma once
// What the measuring-software dialogs share: captions by language key and the one message for
// a call the measuring software refused (under a macro run it sets the abort flag instead).
#include <QString>

class QHBoxLayout;
class QPushButton;

namespace meridel {
class MeridelError;
}

namespace modMRD {

// The text of the key, or `fallback` when the language table lacks it.
QString DialogText(const char* key, const char* fallback);

// What kind of failure (meridel::FailureMessage) and what failed, exclamation icon; a `step`
// names what was being done.
void ReportMeridelFailure(const meridel::MeridelError& e, const QString& step = QString());

// Cancel at the left, OK at the right of a row.
QHBoxLayout* DialogButtonRow(QPushButton* cancel, QPushButton* ok);

} // namespace modMRD
