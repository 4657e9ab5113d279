#pragma once
// The 2D drawing control: a screen field with a persistent picture, named frames that map user
// windows onto the screen or the control's own printer, drawing primitives, axes, and the
// document's element store it derives from. Mouse and key actions on the field come out as
// signals; Button and Shift are shared by the three signals of one action, so a handler that
// changes them changes what the later signals of that action carry.
#include "DimRow.h"
#include "DimStatus.h"
#include "Draw2D_angles.h"
#include "ElementStore.h"
#include "PDFS.h"
#include "PlotwerkExport.h"

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace plotwerk {

class CurveStatsCache;
class DrawDevice;
class DrawField;
class PrinterDevice;

class PLOTWERK_EXPORT Draw2D : public QWidget, public ElementStore {
    Q_OBJECT
public:
    explicit Draw2D(QWidget* parent = nullptr);
    ~Draw2D() override;

    // ---- Display settings (stored here, read by the rendering)
    void SetYAmp(double myYAmp);
    void SetColorSchema(int ColorCode);
    void SetDecimalsFormat(int Decimals);   // number format "#####0." and Decimals zeros (0 to 300)
    void SetDegreeFormat(int DDMMSS);       // non-zero: angles as degrees, minutes, seconds
    double yAmp() const { return yAmp_; }
    int colorSchema() const { return colorSchema_; }
    const QString& numberFormat() const { return numberFormat_; }
    int decimals() const { return decimals_; }
    int degreeFormat() const { return degreeFormat_; }

    // ---- Output device: "TT" draws on the screen field, any other word on the control's printer
    void SetDev(const QString& sDev);       // also makes the printer of that device name current
    const QString& deviceWord() const { return deviceWord_; }
    bool onScreen() const { return deviceWord_ == QLatin1String("TT"); }
    DrawDevice& currentDevice();
    DrawDevice& screenDevice();
    DrawField* drawField() const;
    PrinterDevice& printerDevice() { return *printer_; }
    // Puts another device (a recorder in tests) in place of the screen field or the printer;
    // nullptr puts the own one back. The control does not own it.
    enum class DeviceRole { Screen, Printer };
    void setDeviceOverride(DeviceRole role, DrawDevice* device);

    // ---- Screen field and printer
    void CLSDRAW();
    void SetBgrC(qint32 BgrC);              // also erases the picture
    void SetDrawMode(int DMode);            // pen mix mode of the screen field: 6 invert, 13 copy pen
    // Ends the printer's job (false when it could not be sent) and puts the control back on the
    // screen ("TT"): a figure drawn after the page would otherwise open a job of its own.
    bool PrinterEndDoc();
    void PrinterOrientation(int Orientation = 1);
    void PrinterScaleMode(int SMode = 6);
    void PrinterNewPage();
    double TwipsPerPixelX();                // on the printer ten times its twips per pixel
    double TwipsPerPixelY();
    void GetMouse(double& xdw, double& ydw, double& xup, double& yup, double& xscrdw, double& yscrdw,
                  double& xscrup, double& yscrup);

    // ---- Frames
    void DFNPDF(const QString& PDFName, double xoff, double yoff, double xsize, double ysize, double saf = 0);
    void DFNPDF1(const QString& PDFName, double xcenp = 0.5, double ycenp = 0.5, double wp = 1, double hp = 1,
                 double saf = 0);
    void DELPDF(const QString& PDFName);
    void RenamePDF(const QString& PDFName, const QString& NewName);
    void GETPDFPos(double& xoff, double& yoff, double& xsize, double& ysize);
    void USEPDF(const QString& PDFName);
    void SETPSC(double xmin, double xmax, double ymin, double ymax);
    // Aspect-keeping window. Equal bounds are first widened by 0.00001 in the caller's own
    // variables when they are modifiable; false when the window cannot be set.
    bool SETPSC1(double& xmin, double& xmax, double& ymin, double& ymax, double YAmp = 1);
    bool SETPSC1(const double& xmin, const double& xmax, const double& ymin, const double& ymax, double YAmp = 1);
    void MOVPSC(double xoff, double yoff);
    void MOVPSC1(double xoff, double yoff);
    void SCALEPSC(double xsca, double ysca);
    void CharProp(const QString& FName = QStringLiteral("Arial"), double FSize = 10, bool FBold = false,
                  bool FItalic = false);
    void GetAttributesProp(QString& sAtt1, QString& sAtt2, double& dAtt1, double& dAtt2, bool& bAtt1, bool& bAtt2);
    void SetAttributesProp(const QString& sAtt1, const QString& sAtt2, double dAtt1, double dAtt2, bool bAtt1,
                           bool bAtt2);
    // The pen of the current frame and the devices. On the printer a width of 0 becomes 1,
    // in the caller's variable too when it is modifiable.
    void DrawProp(qint32 FColor, int DStyle, int& DWidth);
    void DrawProp(qint32 FColor = 0, int DStyle = 0, const int& DWidth = 1);
    QVariant GetXmin();
    QVariant GetYmin();
    QVariant GetXmax();
    QVariant GetYmax();
    double GetXScale();
    double GetYScale();
    double GetXScale1();
    double GetYScale1();
    PDFS& frames() { return frames_; }
    // The current frame; a blank one (no name, not in the collection) is made when there is none.
    PDF& frame();
    bool hasCurrentFrame() const { return current_ != nullptr; }

    // ---- Primitives and text (user units of the current frame)
    void DRAWPNT(double x = 0, double y = 0, const QString& ShowAs = QStringLiteral("."), double Dimension = 0.02,
                 qint32 BorderColor = 0);
    void DRAWBORDER(qint32 BorderColor = 0);
    void DRAWSTR(double x, double y, const QString& sText, const QString& HMode, const QString& VMode,
                 bool Suppress = true);
    void DRAWSTR1(double x, double y, const QString& sText, double Ang = 0, bool Suppress = true);
    void DRAWLINE(double X1, double Y1, double x2, double y2, qint32 Color = 0, bool Suppress = true);
    // Native circle on the screen with YAmp 1, else a polygon of clipped chords.
    void DRAWCIR(double Diameter, double x = 0, double y = 0, qint32 BorderColor = 0, bool Suppress = true);
    void DRAWCIR1(double Diameter, double x = 0, double y = 0, qint32 BorderColor = 0, bool Suppress = true);
    // How many chords DRAWCIR draws a circle with in the current frame (0: nothing is drawn);
    // none where it draws a true circle.
    std::optional<int> circleChords();
    // The chord ends, in order, of DRAWCIR's polygon of that many chords for this circle; with
    // `every` above 1 only every so many of them, and the last.
    static void circlePolygon(double Diameter, double x, double y, int chords, std::vector<QPointF>& ends,
                              int every = 1);
    void DRAWARC(double Diameter, double x = 0, double y = 0, double SA = 0, double EA = 360, qint32 BorderColor = 0,
                 bool Suppress = true, bool ArrowEnd1 = false, bool ArrowEnd2 = false, double ArrowSize = 0.05,
                 double ArrowAngle = 30);
    void DRAWPICTURE(const QString& imgFName, double x, double y, double pWidth, double pHeight, bool Suppress = true);
    double GetStringSize(const QString& Stringa = QStringLiteral("X"), bool Vertical = true);

    // ---- Axes and grid
    void DRAWAXIS(double xOri, double yOri, double xStep = 1, double yStep = 1, double ArrowLen = 0.02,
                  bool Grid = false, const QString& LabelXY = QStringLiteral("XY"), bool SuppresAxises = false);

    // ---- Angle text, arrows and element angles
    QString ConvertToDMS(double mVal, bool ShowSign = false) const;
    void DRAWARROW(double X1, double Y1, double x2, double y2, int DMode, qint32 Color = 0, double Dimension = 0.01,
                   double TipAngle = 45, bool Suppress = true);
    void CalcAllAngles(double& Ang1, double& Ang2, double& Ang3, double& Ang4, const QString& wplane);

    // Upper bounds of the chord counts of circles drawn as polygons and of arcs.
    static constexpr int kMaxCircleChordsScreen = 12000;
    static constexpr int kMaxCircleChordsPrinter = 1000;
    static constexpr int kMaxArcChords = 100000;

    // ---- Rendering of elements (in Draw2D_render*.cpp)
    // The current element drawn in the work plane "XY", "YZ" or "ZX" on the current device and
    // frame; another plane word draws nothing. Drawing never changes the element.
    //
    // A visible curve ("CRV"): its points, numbers, normal vectors, tolerance band and
    // deviations as its switches say, then its labels. The worst-point labels are drawn when
    // DrawWorst is set or the element's a is 1, the per-point values when DrawEach is set or a
    // is 2; a becomes visible in the caller's flags. Label fonts follow DIMFontSize. The frame's
    // font is the control's own afterwards. A curve without points throws std::out_of_range.
    void DrawPSEQ(const QString& wplane, bool& DrawWorst, bool& DrawEach, double DIMFontSize = 10);
    void DrawPSEQ(const QString& wplane, const bool& DrawWorst = true, const bool& DrawEach = false,
                  double DIMFontSize = 10);
    // A point: a small circle (a hundredth of the window width) in its colour.
    void DrawPSEQ_PNT(const QString& wplane);
    // A line through its point along its direction, across the whole window.
    void DrawPSEQ_LIN(const QString& wplane);
    // A circle (centre, diameter a, normal U, V, w) seen along its normal, or edge-on as a
    // segment; only for a normal exactly along an axis.
    void DrawPSEQ_CIR(const QString& wplane);
    // A text (Rif) at its anchor, or the picture file named after "IMG:"; "Not found" when that
    // is no readable picture. Only for a normal exactly along the view axis. Leaves the frame's
    // font "Arial" 10.
    void DrawPSEQ_TXT(const QString& wplane, const QString& FontName = QStringLiteral("Arial"), double FontSize = 8,
                      bool FontBold = false, bool FontItalic = true);
    // A value in the control's number format with the user's decimal separator.
    QString numberText(double value) const;

    // ---- Rendering of dimensions (in Draw2D_renderDim*.cpp)
    // The current element as a dimension: its kind in a (1 to 8, 10 to 20), its references by
    // name in Rif and Rif1, its label point in x, y, z, its label style in ShowPoints and
    // ConnectPoints, one row per characteristic. The references are looked up without changing
    // the current element; a dimension whose references are not in the store is not drawn and
    // says so in the result. With AutoAdj the actual value of each row the kind reads is
    // recomputed from the references and stored; nothing else in the document changes. On a
    // printer the font is 0.65 times FontSize. DrawValue false draws lines and arrows only.
    // The frame's and the devices' pen and font are as before afterwards.
    DimStatus DrawPSEQ_DIM(const QString& wplane, bool AutoAdj = false,
                           const QString& FontName = QStringLiteral("Arial"), double FontSize = 8,
                           bool FontBold = false, bool FontItalic = true, bool DrawValue = true);
    // Row i (1-based) of the current element; a row it does not have reads as a missing row.
    // With AutoAdj the row's actual value becomes `computed` and an existing row keeps it.
    DimRow ReadDimRow(int i, bool AutoAdj, double computed);
    // The statistics of referenced curves the form dimensions show, kept until a curve changes.
    CurveStatsCache& dimCurveStats();

signals:
    void MouseUp(int& Button, int& Shift);
    void MouseDown(int& Button, int& Shift);
    void MouseMove(int& Button, int& Shift);
    // Position in user units of the current frame.
    void MouseUp1(int& Button, int& Shift, double x, double y);
    void MouseDown1(int& Button, int& Shift, double x, double y);
    void MouseMove1(int& Button, int& Shift, double x, double y);
    // Position in twips from the top-left corner of the field's drawable area.
    void MouseUp2(int& Button, int& Shift, float x, float y);
    void MouseDown2(int& Button, int& Shift, float x, float y);
    void MouseMove2(int& Button, int& Shift, float x, float y);
    void FieldDoubleClick(double x, double y);
    void FieldClick(double x, double y);
    void FieldKeyUp(int& KeyCode, int& Shift);

protected:
    bool frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const override;
    QString displayNumberFormat() const override { return numberFormat_; }
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class MouseAction { Down, Move, Up };
    void fieldMouse(MouseAction action, int button, int shift, float x, float y);
    void fieldClicked(bool twice);
    void fieldKey(int keyCode, int shift);
    // The current element's axis direction (see Draw2D_angles.cpp).
    ElementAxis currentElementAxis() const;

    DrawField* field_ = nullptr;
    std::unique_ptr<PrinterDevice> printer_;
    DrawDevice* screenOverride_ = nullptr;
    DrawDevice* printerOverride_ = nullptr;
    PDFS frames_;
    std::shared_ptr<PDF> current_;
    std::unique_ptr<CurveStatsCache> curveStats_;
    QString deviceWord_;
    QString numberFormat_;
    int decimals_ = 3;
    int degreeFormat_ = 1;
    int colorSchema_ = 0;
    double yAmp_ = 1;
};

} // namespace plotwerk
