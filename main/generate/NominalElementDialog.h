#pragma once
// What the nominal point and nominal circle tool windows share: the name field with its
// proposal, the X, Y, Z fields (numbers or expressions, Ctrl+E), the source list of points and
// circles, the pick of a position on the main drawing, Create and Close, the recording of a
// field when the focus leaves it and of the block's end when the window closes. The window
// opens at the main window's top left corner and keeps clicks on the main drawing from
// selecting elements while it is open.
#include "engine/PendingBlock.h"
#include "generate/GenerateSupport.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace generate {

class NominalElementDialog : public QDialog {
    Q_OBJECT
public:
    QGroupBox* Frame1;
    QLabel* labName;
    QLineEdit* txtName;
    QLabel* labX;
    QLabel* labY;
    QLabel* labZ;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtZ;
    QPushButton* pickButton;
    QLabel* Label1;
    QComboBox* Combo1;        // source: points and circles
    QPushButton* CancelButton;
    QPushButton* OKButton;

    // Type code and "_" with the smallest free number into the name field.
    void ProposeName();
    // X, Y, Z of the chosen point or circle centre as shown values.
    void Combo1_Click();
    // One position picked on the main drawing into X, Y, Z; false when cancelled.
    bool pickPosition();
    // Create on the fields as they stand; false when nothing was created (told).
    bool OKButton_ClickMacro();
    // One recorded line of a replayed block; false when it fails (reported).
    bool replayLine(const QString& arg1, const QString& arg2);

protected:
    // `command` names the macro block, `base` the proposed names ("PNT").
    NominalElementDialog(const QString& command, const QString& base, QWidget* parent);
    ~NominalElementDialog() override;

    // Fields to their defaults, source list refilled, name proposed, block opened.
    void loadStep();
    // The element of the derived dialog stored under the name from the evaluated centre.
    virtual bool createElement(const QString& name, double x, double y, double z) = 0;
    // After the pick has filled the fields and redrawn: the marker at the picked point.
    virtual void markPick(double a, double b) = 0;
    // Defaults of the derived dialog's own fields (load step).
    virtual void resetOwnFields() {}
    // The message that refuses an empty name; empty text: an empty name is taken.
    virtual QString emptyNameRefusal() const = 0;
    // Evaluates the derived dialog's own fields after X, Y, Z; false (reported) stops Create.
    virtual bool evaluateOwnFields() { return true; }
    // Lines recorded before "Created" (the circle's diameter).
    virtual void recordBeforeCreated() {}
    virtual bool replayOwnLine(const QString& arg1, const QString& arg2);

    // A line of the window's block. The lines stay in the window and reach the recorder as one
    // block at each Create, so that commands recorded while the window is open keep their own
    // blocks; a window closed without a Create records nothing.
    void record(const QString& arg1, const QString& arg2 = QString());
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString command_;
    QString base_;

private:
    CanvasBusy busy_;
    bool ended_ = false;
    engine::ConstructionBlock block_;
};

} // namespace generate
