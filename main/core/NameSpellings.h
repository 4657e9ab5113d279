#pragma once
// Where a text writes a name, found in time linear in the text and the name however the two
// repeat themselves: whether the text writes the name exactly, and which spellings of it in
// other capitals it writes, as the comparison of texts without case tells them apart
// (QString::compare with Qt::CaseInsensitive).
//
//   SpellingFinder finder(text);            // the text is folded once
//   qsizetype budget = text.size();
//   NameSpellings s = finder.find(u"P1", budget);
//   // s.exact: "P1" is written; s.others: "p1" ... when s.listed
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace modOthers {

// The spellings a text writes of one name.
struct NameSpellings {
    bool exact = false;  // the text writes the name as it stands
    bool listed = true;  // `others` holds all of them; false: they were too many characters to list
    QStringList others;  // the distinct spellings in other capitals, in the order the text first writes them
};

class SpellingFinder {
public:
    // The finder reads the text in place: it must outlive the finder.
    explicit SpellingFinder(QStringView text);

    // The spellings of `name`, which begins with a letter or "_" (as every variable does, so a
    // place inside a surrogate pair never begins a spelling of it). Listing the other spellings
    // takes their characters (each place the text writes one counted) from `budget`; when that
    // is more than is left, `listed` is false, `others` empty and the budget untouched.
    NameSpellings find(QStringView name, qsizetype& budget) const;

private:
    QStringView text_;
    std::vector<char32_t> folded_; // each character of the text as the comparison without case sees it
};

// True when `text` holds `name` exactly.
bool TextWrites(QStringView text, QStringView name);

} // namespace modOthers
