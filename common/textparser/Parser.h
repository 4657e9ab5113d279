#pragma once
// Splits one line of text: fields by number, the value after a keyword, the parts before and
// after a delimiter, and the file and folder parts of a path. Searches are case-sensitive and
// take the first occurrence from the left. "/" and "\" both separate folders.
#include <QString>

namespace textparser {

class Parser {
public:
    // The line worked on; nothing else is kept.
    QString StringToParse;

    // The trimmed text between `Keyword` and the next `Delimiter` (or the end of the line);
    // `DefKeyword` when the keyword is absent or its value is blank.
    QString GetKeyword(const QString& Keyword, const QString& DefKeyword, const QString& Delimiter) const;
    // The trimmed text before the first delimiter; "Error" when there is none.
    QString GetKeydef(const QString& Delimiter) const;
    // The trimmed text after the first character of the first delimiter; "Error" when there is none.
    QString GetAfter(const QString& Delimiter) const;
    // Field number `Position` (1-based, untrimmed); a line with fewer fields gives its last
    // field, a position of 0 or less the empty text.
    QString GetField(int Position, const QString& Delimiter) const;
    // The part after the last folder separator; cut before its first "." unless `KeepExtension`.
    QString GetFileNameOnly(bool KeepExtension) const;
    // The text up to and including the last folder separator; empty when there is none.
    QString GetFolderName() const;
    // Occurrences of `text`, overlapping ones included ("aa" occurs twice in "aaa").
    qint64 CountString(const QString& text) const;
};

} // namespace textparser
