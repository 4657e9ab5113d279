#pragma once
// Snapshot of one element's type, references, parameters and display flags (not its name,
// colour or points), taken before an element is rebuilt and given to the rebuilt element.
// Always works on the document's store (the main window's drawing control).
#include <QString>

namespace plotwerk {
class ElementStore;
}

class ObjProps {
public:
    QString mEleType;
    QString mRif;
    QString mRif1;
    double mX = 0, mY = 0, mZ = 0, mU = 0, mV = 0, mW = 0;
    double mL = 0, mM = 0, mn = 0, mA = 0, mB = 0, mC = 0, mD = 0, mE1 = 0, mF = 0;
    double mVisible = 0;          // -1 visible, 0 hidden
    bool mShowPoints = false;
    bool mConnectPoints = false;
    bool mNumbering = false;
    int mNumberingShowEach = 0;
    bool mClosed = false;
    double mAmp = 0;
    bool mShowTols = false;
    bool mUseGenTols = false;
    double mUT = 0;
    double mLT = 0;
    bool mShowDev = false;
    bool mConnectDev = false;
    bool mHighlightOut = false;
    bool mShowVectors = false;

    // Fills the snapshot from the element of that name (made current), or from the current
    // element when the name is empty. A name the store lacks leaves the snapshot as it was.
    void SaveProps(const QString& ObjName);
    // Writes the snapshot to the element chosen the same way; a missing name changes nothing.
    void AssignSavedProps(const QString& ObjName) const;

    // The same on the current element of any store (copies between drawing controls).
    void ReadFrom(plotwerk::ElementStore& store);
    void WriteTo(plotwerk::ElementStore& store) const;
};
