#pragma once
// A star-probe configuration: its tips in file order (positions 1 to CountTips) and the
// ".prbcfg" text file that holds it. Only the tip identifier, the X and Y of the centre and the
// diameter are used by the program; the direction turns with the centre; Z, A, B and SNT are
// only carried to and from the file.
#include <QChar>
#include <QString>
#include <QVariant>

#include <vector>

class QListWidget;

namespace plotwerk {
class Draw2D;
}

struct clsPRBTIP {
    double xc = 0, yc = 0, zc = 0;   // centre
    double uc = 0, vc = 0, wc = 0;   // direction
    double a = 0, b = 0;             // carried along
    double d = 0;                    // diameter
    QString snt;                     // carried along ("MT5" for the editor's new tips)
    QString ID;                      // the tip as the measuring software knows it
};

class clsPRBCFG {
public:
    clsPRBCFG();

    // The file name with its extension; set by the users after a successful Load.
    QString CfgName;

    int CountTips() const { return static_cast<int>(tips_.size()); }
    // Position i from 1 to CountTips; another position throws std::out_of_range.
    const clsPRBTIP& Tip(int i) const;
    // "x" "y" "z" "i" "j" "k" "a" "b" "d" give the number, "snt" and "id" the text, compared
    // without case; another name gives no value.
    QVariant GetTipPropByN(int i, const QString& Prop) const;
    // The same names; another name changes nothing. A number TipValueProblem refuses throws
    // std::invalid_argument, as a text that is not a number does.
    void SetTipPropByN(int i, const QString& Prop, const QVariant& Val);
    // Why a number cannot be the tip value that `Prop` names (as above): "is not a finite
    // number", "is out of range" beyond the largest coordinate (1e150, as every reader bounds
    // coordinates) or "is a negative diameter"; empty when it can.
    static QString TipValueProblem(const QString& Prop, double v);
    // Turns every centre (x, y) and direction (i, j) counter-clockwise about the origin.
    void RotateAll(double Ang);
    void SetDiamAll(double Diam);
    void AddTip(const QString& ID, double xc, double yc, double zc, double uc, double vc, double wc, double d,
                double a, double b, const QString& snt);
    void ClearTips() { tips_.clear(); }

    // Clears the control and draws the tips (a line from the origin, a red dot as wide as three
    // times the diameter) under the title `CfgName` less its ".prbcfg".
    void DrawCFG(plotwerk::Draw2D& d, const QString& CfgName) const;
    // A blue "+" on tip i, over what is drawn.
    void HighlightTip(int i, plotwerk::Draw2D& d) const;
    // The identifiers in tip order: list row k - 1 is tip k.
    void ListTips(QListWidget& list) const;
    // Asks for a new identifier ("New ID:", the current one preset), kept without blanks around
    // it; empty or Cancel keeps it, an identifier of another tip is refused with a message.
    void EditTip(int i);

    // Writes the file through a temporary file: a failed save leaves an old file whole and
    // answers false with the reason in `why`.
    bool Save(const QString& fn, QString* why = nullptr) const;
    // Replaces the tips by those of the file; false with the file and line in `why` when it
    // cannot be opened, is written in UTF-16 or UTF-32, or a line is not what the writer writes
    // (lines end at CR LF, LF or CR; numbers are written with "." whatever the locale): binary
    // content, a tip cut short
    // (no $TipEnd before the next $TipStart or the end), a key outside a tip, unknown or given
    // twice, a tip without one of the eleven keys or with an empty ID, an ID of an earlier tip
    // (refused on its ID line, naming the other tip's), a number that does not
    // convert or that TipValueProblem refuses ("nan", "inf", 1e300, a negative diameter). Keys
    // are read without case and blanks around them; empty lines are skipped. The tips read
    // whole before the refused line stay.
    bool Load(const QString& fn, QString* why = nullptr);

    // The file's text of these tips (CR LF lines, "." as the decimal point).
    QByteArray FileText() const;

private:
    clsPRBTIP& tipAt(int i);
    std::vector<clsPRBTIP> tips_;
};
