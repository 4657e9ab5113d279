#pragma once
// The engine's result file "2dout.dat" as blocks: per element a header
// "$ELE (NAM=name, TYP=type, FLD=(fields))", rows of comma-separated numbers with ".", "$END".
// A row is taken as nine values x, y, z, upper tolerance, u, v, w, value, lower tolerance; a
// row of fewer values repeats its last one for the missing positions (as every reader of the
// system takes fields). CR LF and LF line ends are read alike.
#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace engine {

using ResultRow = std::array<double, 9>;

// Positions in a row.
enum ResultColumn : int { ColX = 0, ColY, ColZ, ColUT, ColU, ColV, ColW, ColValue, ColLT };

struct ResultBlock {
    QString name, type, fields;
    std::vector<ResultRow> rows;
};

class ResultFile {
public:
    // False with the reason when the file cannot be read, holds no block, a row holds a text
    // that is not a finite number ("nan" and "inf" included), or a block has no "$END". Nothing is kept then.
    // `progress`, when given, hears the share read now and then; false from it stops the
    // reading with kReadCancelled as the reason, keeping nothing.
    bool load(const QString& path, QString* error = nullptr, const std::function<bool(double)>& progress = {});
    bool parse(QByteArrayView text, QString* error = nullptr, const std::function<bool(double)>& progress = {});

    static const char* const kReadCancelled;

    std::vector<ResultBlock> blocks;
};

} // namespace engine
