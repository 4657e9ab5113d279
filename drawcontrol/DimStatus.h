#pragma once
// What drawing a dimension element did, for the host's status line.
#include <QString>

namespace plotwerk {

struct DimStatus {
    enum class Code {
        Drawn,
        FewerRows,         // drawn with the rows it has; the kind has more
        NotVisible,        // nothing drawn
        MissingReference,  // an element it refers to is not in the store: nothing drawn
        UnknownKind,       // its a names no kind: nothing drawn
    };
    Code code = Code::Drawn;
    QString text;          // why, when not simply drawn
};

} // namespace plotwerk
