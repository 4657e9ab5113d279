#pragma once
// One element of the engine's exchange files and lists: a named point sequence whose rows hold
// nine values x, y, z, r, u, v, w, a, d (X, Y, Z, upper tolerance, U, V, W, deviation, lower
// tolerance on the main program's side). Both programs go by position, never by FLD.
#include <string>
#include <vector>

namespace curve {

struct Row {
    double x = 0, y = 0, z = 0; // position
    double r = 0;               // column 4, carried through by most functions
    double u = 0, v = 0, w = 0; // normal vector
    double a = 0;               // column 8: deviations and other per-point results
    double d = 0;               // column 9, carried through by most functions
};

struct Element {
    std::string nam;
    std::string typ;
    std::string fld;
    std::vector<Row> rows;
    // How many values of each row the output writer prints: 1 to 4, anything else nine.
    int columns = 9;

    void addRow(const Row& row) { rows.push_back(row); }
};

using ElementList = std::vector<Element>;

// Replaces the target rows by copies of the source rows; false (and an ERROR line) when
// either is missing.
bool copyVecStruct3D(std::vector<Row>* target, const std::vector<Row>* source);

} // namespace curve
