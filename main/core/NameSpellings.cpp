#include "core/NameSpellings.h"

#include <QSet>

namespace modOthers {
namespace {

// Each character as the comparison without case sees it: its case-folded code point, the
// second half of a surrogate pair read together with the first.
std::vector<char32_t> foldedKeys(QStringView s)
{
    std::vector<char32_t> keys(static_cast<size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        char32_t code = c;
        if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()))
            code = QChar::surrogateToUcs4(s[i - 1].unicode(), c);
        keys[static_cast<size_t>(i)] = QChar::toCaseFolded(code);
    }
    return keys;
}

// Every place where `pattern` begins in `text`, overlapping ones too, in order, through
// `found(place)` until it returns false. The pattern's borders (Knuth, Morris and Pratt) let
// the text be read once: no place is compared again character by character.
template <typename T, typename Found>
void forEachPlace(const T* text, qsizetype textSize, const T* pattern, qsizetype n, Found&& found)
{
    if (n == 0 || n > textSize)
        return;
    std::vector<qsizetype> border(static_cast<size_t>(n), 0);
    for (qsizetype i = 1, k = 0; i < n; ++i) {
        while (k > 0 && pattern[i] != pattern[k])
            k = border[static_cast<size_t>(k - 1)];
        if (pattern[i] == pattern[k])
            ++k;
        border[static_cast<size_t>(i)] = k;
    }
    for (qsizetype i = 0, k = 0; i < textSize; ++i) {
        while (k > 0 && text[i] != pattern[k])
            k = border[static_cast<size_t>(k - 1)];
        if (text[i] == pattern[k])
            ++k;
        if (k == n) {
            if (!found(i - n + 1))
                return;
            k = border[static_cast<size_t>(k - 1)];
        }
    }
}

} // namespace

SpellingFinder::SpellingFinder(QStringView text) : text_(text), folded_(foldedKeys(text)) {}

NameSpellings SpellingFinder::find(QStringView name, qsizetype& budget) const
{
    NameSpellings spellings;
    const qsizetype n = name.size();
    if (n == 0 || n > text_.size())
        return spellings;
    std::vector<qsizetype> exactAt;
    forEachPlace(text_.utf16(), text_.size(), name.utf16(), n, [&](qsizetype at) {
        exactAt.push_back(at);
        return true;
    });
    spellings.exact = !exactAt.empty();

    // Places that match without case and are not the exact spelling: both lists are in order.
    const std::vector<char32_t> key = foldedKeys(name);
    std::vector<qsizetype> otherAt;
    size_t e = 0;
    forEachPlace(folded_.data(), text_.size(), key.data(), n, [&](qsizetype at) {
        while (e < exactAt.size() && exactAt[e] < at)
            ++e;
        if (e == exactAt.size() || exactAt[e] != at)
            otherAt.push_back(at);
        return true;
    });
    if (otherAt.empty())
        return spellings;
    const qsizetype characters = static_cast<qsizetype>(otherAt.size()) * n;
    if (characters > budget) {
        spellings.listed = false;
        return spellings;
    }
    budget -= characters;
    QSet<QStringView> seen;
    for (qsizetype at : otherAt) {
        const QStringView written = text_.sliced(at, n);
        if (!seen.contains(written)) {
            seen.insert(written);
            spellings.others.append(written.toString());
        }
    }
    return spellings;
}

bool TextWrites(QStringView text, QStringView name)
{
    if (name.isEmpty())
        return true;
    bool found = false;
    forEachPlace(text.utf16(), text.size(), name.utf16(), name.size(), [&](qsizetype) {
        found = true;
        return false;
    });
    return found;
}

} // namespace modOthers
