#pragma once
// The program-wide table of the fourteen airfoil parameters: for each, whether it is evaluated,
// its nominal value and tolerances, a position value (rows 7-10) and a choice of algorithm
// (rows 5-8). The airfoil dialog resets it whenever it loads; a reader before the first reset
// finds the reset values (the table resets itself with the built-in captions).
//
// Rows: 0 maximum diameter, 1/2 its centre on the plane's first/second axis, 3/4 the mean
// line's gravity point, 5 rotation, 6 chord, 7/8 LE/TE thickness at a distance, 9/10 LE/TE
// radius over an arc angle, 11/12 best-fit offset, 13 best-fit rotation.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace airfoil {

struct AirfoilParameterRow {
    QString Caption;
    bool Enabled = true;
    double Nominal = 0;
    double UT = 0;
    double LT = 0;
    bool HasPosition = false;
    double PositionValue = 0;
    QString PositionCaption;
    bool HasAlgorithm = false;
    int AlgorithmIndex = 0;
};

class AirfoilParameterTable {
public:
    static constexpr int kRows = 14;
    using CaptionLookup = std::function<QString(const QString& key)>;

    // Rows 0-13 anew: captions from the keys "APL01" .. "APL14" (a lookup giving an empty text
    // keeps the built-in caption), every row enabled, numbers 0, arc angles 120.
    void Reset(const CaptionLookup& caption = {});
    bool IsReset() const { return reset_; }

    // Row 0..13 (resets first when never reset); out-of-range indices are a programming error.
    AirfoilParameterRow& Row(int index);

    // The key of a row's caption ("APL01" for row 0).
    static QString CaptionKey(int index);
    // The algorithm choices of a row, in index order, from the keys "APALG01" .. "APALG06" (a
    // lookup giving an empty text keeps the built-in English caption); empty for a row without
    // choice.
    static QStringList AlgorithmChoices(int index, const CaptionLookup& caption = {});

private:
    std::array<AirfoilParameterRow, kRows> rows_;
    bool reset_ = false;
};

// The one table of the program.
AirfoilParameterTable& airfoilParameterTable();

} // namespace airfoil
