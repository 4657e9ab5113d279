#pragma once
// The element store of a drawing control and the computations on its current element.
//
// A caller makes an element current (LoadPseqName, LoadPseq) and then reads or changes it
// through the line, property and computation members; a new element is built with InitPSeq,
// LoadLine per point, the property setters and SavePseq. Elements are shared objects: changes
// through the current element change the saved element at once.
//
// Failures: a point or element position that does not exist, and a computation that needs
// point 1 of an element without points, throw std::out_of_range before anything changes.
// A name that is not in the store is reported by the result (false) and leaves no element
// current, so a caller that goes on acts on a new empty element, never on another one.
#include "PlotwerkExport.h"
#include "PSeq.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace plotwerk {

class FlexGrid;

class PLOTWERK_EXPORT ElementStore {
public:
    ElementStore();
    virtual ~ElementStore();
    ElementStore(const ElementStore&) = delete;
    ElementStore& operator=(const ElementStore&) = delete;

    // Start value of the nearest-point searches: no real distance reaches it.
    static constexpr double kNoDistance = std::numeric_limits<double>::infinity();

    // ---- Current element and saved elements -------------------------------------------
    void InitPSeq();                                   // drops the current element
    // Drops the current element and makes a new one of this content current (not saved yet):
    // readers that build an element apart hand it over without copying its points.
    void AdoptPSeq(PSeq&& element);
    // Appends a point (a = 0) to the current element.
    void LoadLine(double xval, double yval, double zval, double uval, double vval, double wval,
                  double dval, double dut, double dlt);
    // Point i (1-based; 0 or less reads point 1) of the current element.
    void GetLine(int i, double& xval, double& yval, double& zval, double& uval, double& vval,
                 double& wval, double& dval, double& dut, double& dlt);
    // One value of point i by field word "x", "y", "z", "i", "j", "k", "d", "ut", "lt", "a"
    // (any case); another word gives 0.
    double GetValueFromLine(int i, const QString& Descr);
    void SetLine(int i, double xval, double yval, double zval, double uval, double vval, double wval,
                 double dval, double dut, double dlt);   // point's a stays
    void SetValueOfLine(int i, const QString& Descr, double Value); // another word: nothing
    void SetLineDev(int i, double dval);

    QString GetPSeqName();
    // Position of the first saved element named like the current one; CountPSeq() + 1 if none.
    // Lookups by name use an index kept by the store, so a large document is not walked.
    int GetPSeqNumber();
    // The current element object itself. The index by name stays: a name written into the object
    // directly is seen by the next lookup while the object is current or the caller still holds
    // the pointer (a bare reference kept after another element became current is not watched).
    std::shared_ptr<PSeq> GetPSeq();
    int CountLines();
    int CountPSeq() const;
    void DeleteLine(int i);
    void DeleteLines();
    // Saves the current element under the name: the first saved element of that name is
    // replaced, a loaded element moves to the end; no element is current afterwards.
    // Always false.
    bool SavePseq(const QString& PSeqName);
    bool RenamePseq(const QString& PSeqNameNew);      // renames the current element; always false

    // Properties by name ("Visible", "Amp", "X", "NumberingShowEach", "Color", "EleType", ...).
    // SetBoolProp ignores case; the others compare exactly. Unknown names change nothing and
    // read as false, 0 or the empty text.
    void SetBoolProp(const QString& Prop, bool Flag);
    void SetDoubleProp(const QString& Prop, double Flag);
    void SetIntProp(const QString& Prop, int Flag);
    void SetLongProp(const QString& Prop, qint32 Flag);
    void SetStringProp(const QString& Prop, const QString& Flag);
    bool GetBoolProp(const QString& Prop);
    double GetDoubleProp(const QString& Prop);
    int GetIntProp(const QString& Prop);
    qint32 GetLongProp(const QString& Prop);
    QString GetStringProp(const QString& Prop);

    // Removes the saved element at position i (nothing when i > count); drops the current element.
    void DeletePseq(int i);
    // Removes the first saved element of that name, which stays current; false when there is
    // none (then no element is current).
    bool DeletePseqName(const QString& PSeqName);
    void LoadPseq(int i);                              // saved element i becomes current
    // The first saved element of that name becomes current; false when there is none.
    bool LoadPseqName(const QString& PSeqName);
    // Whether a saved element has that exact name; the current element does not change.
    bool HasPseqName(const QString& PSeqName) const;
    // The saved element at position i (1-based) for reading, without making it current and
    // without a lookup: for walks over the whole document such as a redraw. nullptr outside
    // 1..CountPSeq().
    std::shared_ptr<const PSeq> PeekPseq(int i) const;
    // The saved element of that exact name for reading, through the name index, without making
    // it current; nullptr when there is none.
    std::shared_ptr<const PSeq> PeekPseqName(const QString& PSeqName) const;
    // Changes whenever a look-up by name could answer otherwise than before (an element saved,
    // deleted or renamed), so that a caller may keep what a look-up found until it changes.
    quint64 NamesRevision() const;
    // The current element's object, nullptr when there is none; nothing is made current.
    const PSeq* CurrentObject() const { return current_.get(); }

    // ---- Putting the elements back after a run that failed half-way ----------------------
    // The saved elements and the current one as they stand: the objects themselves, in order,
    // not copies of them. A run that stores what it makes as new elements (every member that
    // saves one does) and changes in place only elements it made itself is undone by
    // PutBackElements: the store holds that list again, the same element current.
    class KeptElements {
    private:
        friend class ElementStore;
        std::vector<std::shared_ptr<PSeq>> saved;
        std::shared_ptr<PSeq> current;
    };
    KeptElements KeepElements() const;
    void PutBackElements(const KeptElements& kept);

    // ---- Elements set aside while a run works under their names ---------------------------
    // SetAsideElements takes every saved element bearing one of the names out of the store;
    // PutBackSetAside removes what the store holds under those names by then and puts the
    // set-aside elements back, each after the element that stood before it (or first), so the
    // rest of the store keeps the order the run left. No element is current afterwards.
    class SetAside {
    private:
        friend class ElementStore;
        QStringList names;
        std::vector<std::shared_ptr<PSeq>> before;   // the saved elements as they stood
        std::vector<std::shared_ptr<PSeq>> taken;    // those of the names, in store order
    };
    SetAside SetAsideElements(const QStringList& names);
    void PutBackSetAside(const SetAside& aside);

    // ---- Point text files ---------------------------------------------------------------
    // Definitions "XY", "XYZ", "XYZIJK", "XYZIJKD", "XYZIJKDUL" (exact). `Discard` header lines
    // are skipped; every "." of a field is replaced by `CDS` before the number is read. A data
    // line holds the definition's values, or nine as ExportFile writes them (those past the
    // definition 0), each one number; any other line fails the file with its number and why, and
    // so does a file of header lines and no data line. Lines end at CR LF, LF or CR; a byte-order
    // mark at the start is skipped; a file in UTF-16, UTF-32 or binary is named as such.
    bool LoadFile(const QString& FName, const QString& PSeqName,
                  const QString& Definition = QStringLiteral("XYZIJKD"), int Discard = 0,
                  const QString& CDS = QStringLiteral("."));
    // Writes nine values per line (", " between them, 13 wide, 7 decimals, "."); columns the
    // definition does not name are "0". Discard and CDS are not used.
    bool ExportFile(const QString& FName, const QString& PSeqName,
                    const QString& Definition = QStringLiteral("XYZIJKD"), int Discard = 0,
                    const QString& CDS = QStringLiteral("."));

    // ---- Extreme points and extents (current element; the earlier point wins ties) -------
    // "XMAX", "YMAX", "ZMAX", "XMIN", "YMIN", "ZMIN" (any case); another word gives 0, 0, 0.
    void FGEX2D(const QString& fMode, double& xp, double& yp, double& zp);
    // Point nearest ("MIN") to or farthest ("MAX") from a reference in the plane "XY", "YZ", "ZX".
    void FGEX2D_REF(const QString& fMode, const QString& sWPlane, double xp1, double yp1, double zp1,
                    double& xp, double& yp, double& zp);
    // Smallest ("MIN") or largest ("MAX") distance from the origin of the plane.
    double FindExtRad(const QString& sWPlane, const QString& MinOrMax);
    void FindExt(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax, double& zmax);
    // The box of the points inside the current frame's window (point 1 always seeds it).
    void FindExt1(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax, double& zmax,
                  const QString& wplane);

    // ---- Curve measures ---------------------------------------------------------------
    QString FindWPlane();                              // "XY", "YZ", "ZX"; empty for one point
    // Number and deviation of the point nearest to (x, y) in the plane.
    void FindCurrentDev(double x, double y, int& imin, double& dcurr, const QString& wplane);
    int FindNearestTo(double X1, double Y1, const QString& wplane);     // 1 when empty
    double FindMinDistTo(double X1, double Y1, const QString& wplane);  // kNoDistance when empty
    // Evenly spaced points on the plane's first axis; Ext 0 becomes the open polyline length.
    // Returns an empty value.
    QVariant LinearizeCurve(const QString& wplane, double& Ext);
    void FindMaxErr(double& MaxPosErr, double& MaxNegErr, int& MaxPosErrN, int& MaxNegErrN);
    void FindSupInf(double& SupUT, double& InfLT);    // start values in, largest excesses out
    double FindMean(const QString& Filed);            // "CRV" of 2 or more points, else 0
    double Perimeter(bool Closed);                    // "CRV" of 2 or more points, else 0
    double CalcSigma(const QString& Field);           // sample deviation of "X", "Y", "Z", "D"
    double Average(const QString& sAverageAxis);      // mean of "X", "Y" or "Z"

    // ---- Point transforms and selections (current element, in place) --------------------
    void InvertNormals();
    void InvertDeviations();
    void InvertAxis();                                 // the element's own U, V, w
    void ConvertDevToPoints(bool InvDir = false, bool ZeroDev = false);
    void ConvertTolsToPoints(const QString& wplane, bool Upper);
    void ShiftPoints(double x, double y, double z);
    void ShiftNor(double ShiftVal);
    void ShiftNor3D2D(double ShiftVal);
    void ScalePoints(double ScaleFacX, double ScaleFacY, double ScaleFacZ, double RefX = 0.0,
                     double RefY = 0.0, double RefZ = 0.0);
    void ShiftToDiam(double diaVal);
    void MirrorPoints(const QString& sMirrorAxis);    // "X", "Y", "Z"
    // Turns points and normals counterclockwise by Rot degrees about the reference point.
    void RotatePoints(const QString& sWPlane, double Rot, double XRef = 0.0, double YRef = 0.0,
                      double ZRef = 0.0);
    void ConvertCoord(const QString& sSourcePlane);   // "YZ" or "ZX" into the XY plane
    // Keep the points with MinRad <= value <= MaxRad, in order. Always 0.
    int SelectRadial(const QString& wplane, double MinRad, double MaxRad);
    int SelectCartesian(const QString& wplane, double MinRad, double MaxRad);

    // ---- Geometry routines ------------------------------------------------------------
    // Shifts (X1, Y1) by (transx, transy), then turns it and (U1, V1) counterclockwise by Rot
    // degrees; says "Some Error in Rot2D" when the result is not a number.
    static void Rot2D(double X1, double Y1, double U1, double V1, double& x2, double& y2, double& U2,
                      double& V2, double transx, double transy, double Rot);
    // Intersection in the plane of two lines given by point and direction (the shared
    // geom::IntersectLinesPointDirection); the outputs stay when the lines are parallel within
    // its tolerance or the plane word is unknown. Returns an empty value.
    static QVariant intlinlin1(const QString& wplane, double X1, double Y1, double Z1, double U1, double V1,
                               double W1, double x2, double y2, double Z2, double U2, double V2,
                               double W2, double& XI1, double& YI1);
    // y = A1 + b1 x with y = A2 + b2 x (geom::IntersectLines); false (outputs unchanged) when
    // the lines are parallel.
    static bool intlinlin(double A1, double b1, double A2, double b2, double& XInt, double& YInt);
    static int NormalizeVec(double& V1, double& V2, double& v3); // unit length; always 0

    // ---- Helix, cylinder and cone developments ----------------------------------------
    // In-plane normals into normals of a helical surface; RotAxis "X", "Y", "Z", SectionType
    // "TR" (transverse) or "AX" (axial).
    void IJtoIJK(double NomPitch, const QString& HelixSense, const QString& RotAxis = QStringLiteral("Z"),
                 const QString& SectionType = QStringLiteral("TR"));
    void SpiCor(double NomPitch, const QString& HelixSense, double ZNom); // std::invalid_argument on pitch 0
    // Unrolls a helical scan about Z (either turning sense, any number of turns).
    void DevelopSpiral(double NomLead = 0.0);
    void DevelopSpiralZ(double& NomPitch);            // pitch 0 becomes 999999, written back
    void DevelopSpiralZ();
    void ADJCON(double& dConeAngle, const QString& ConeDir, double dHeight, double dOriX, double dOriY);
    void ADJCYL(const QString& RotAxis, double HelixPitch, const QString& HelixHand, double PlaneAngle);

    // ---- Point generation from expressions and grid fill (current element) ---------------
    // Sets one field of every point to the value of `Expr` evaluated for that point, with the
    // point's X, Y, Z, I, J, K, D, UT, LT and its number N (from 1) bound; letter case of the
    // names is free, angles are radians. `icode`: 0 x, 1 y, 2 z, 3 U, 4 V, 5 w, 6 d, 7 UT, 8 LT;
    // any other code writes nothing. A text that is not taken changes no point: the result is
    // false and `failure` says why: a text the parser rejects, a name other than those ten, or
    // an evaluation that fails at some point (named by its number; "N==90" fails at every one).
    bool GENPTS(int icode, const QString& Expr, QString* failure = nullptr);
    // Writes a header row ("N", "X", "Y", "Z", "I", "J", "K", "Dev.", "UT", "LT") and one row per
    // point into the grid: the number as "0001", the values with the control's number format
    // and one decimal more. The grid must already have the rows and ten columns.
    void FillFlexGrid(FlexGrid& FG1);

protected:
    // The current frame's window limits in user units; the drawing control answers from its
    // current frame. False when there is no frame.
    virtual bool frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const;
    // The number format of the values the control writes ("#####0.000" unless the drawing
    // control has another).
    virtual QString displayNumberFormat() const;

    // The current element, created empty when there is none. Its name is changed only through
    // the store's members, which keep the index by name.
    PSeq& current();
    // The saved elements in order.
    const std::vector<std::shared_ptr<PSeq>>& savedElements() const { return saved_; }
    // The first saved element of that name without making it current; nullptr when there is none.
    std::shared_ptr<PSeq> savedElement(const QString& name) const;
    // The current element object, created empty when there is none; unlike GetPSeq the index
    // by name stays, so the caller must not rename it.
    const std::shared_ptr<PSeq>& currentElement();

    // The user's decimal separator: the second character of the locale's text of 1.1.
    static QChar GetDecimalSeparator();
    // Normal of a helical surface about the axis of a transverse section at (p1, p2) with the
    // in-plane normal (u, v); o3 is the axial component. Pitch 0 copies (u, v) and leaves o3.
    static void vec3D(double p1, double p2, double u, double v, const QString& hand, double pitch,
                      double& o1, double& o2, double& o3);
    // The same for an axial section: s across the axis, (u, v) along and across the axis;
    // o1 axial, o2 radial, o3 tangential.
    static void vec3D_AX(double s, double u, double v, const QString& hand, double pitch,
                         double& o1, double& o2, double& o3);

private:
    // The current element's points, std::out_of_range when it has none.
    std::vector<Point>& pointsFromFirst();
    Point& pointAt(int i);                            // 1-based, std::out_of_range outside
    const Point& pointRead(int i);                    // the same for reading: the revision stays
    int findSaved(const QString& name) const;        // 0-based, -1 when absent
    int walkSaved(const QString& name) const;        // the same by a walk of the list
    void appendSaved(const std::shared_ptr<PSeq>& element);
    void eraseSaved(size_t position);
    void namesChanged() const;                        // the index no longer holds
    // Sees names written into handed-out objects since the last look and forgets the objects
    // that nobody outside the store can reach any more.
    void checkHandedOut() const;
    void renamedByStore(const PSeq& element) const;   // a watched object's name is known

    std::shared_ptr<PSeq> current_;
    std::vector<std::shared_ptr<PSeq>> saved_;
    // Index by name: first position of each name. Appends keep it; other changes of the list
    // or of a name drop it, and it is rebuilt once lookups outnumber changes again, so a loop
    // that deletes element after element walks no more than it did without an index.
    mutable QHash<QString, int> nameIndex_;
    mutable bool nameIndexValid_ = false;
    mutable int walksSinceChange_ = 0;
    // Revisions are drawn from one count for all stores: a store made where another was never
    // repeats one of its revisions.
    static quint64 NextNamesRevision();
    mutable quint64 namesRevision_ = NextNamesRevision();
    // Objects handed out by GetPSeq with the name each had then; a handful at most, as callers
    // hold them only for a step.
    mutable std::vector<std::pair<std::weak_ptr<PSeq>, QString>> handedOut_;
};

} // namespace plotwerk
