#include "engine/PartSideNormals.h"

#include "engine/frmCalcVectors.h"

namespace engine {

bool Calc2DOnPartSide(const QString& curve, const QString& closedWord, double threshold, const QString& sortWord,
                      const QString& externalWord, const std::function<QString()>& letterOf)
{
    QString letter = letterOf();
    for (int pass = 0; pass < 2; ++pass) {
        if (!frmCalcVectors::Calc2D(curve, curve, closedWord, threshold, 0, sortWord, externalWord, letter, 0))
            return false;
        const QString after = letterOf();
        if (after == letter)
            break;
        letter = after;
    }
    return true;
}

} // namespace engine
