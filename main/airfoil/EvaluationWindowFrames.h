#pragma once
// The frames the airfoil and the profile evaluation windows share, built alike and kept as the
// windows' own members: the nominal/measured pair with its preview, the preparation of the
// measured points, the report template list, the progress list and the control row. Each
// window builds its own frames between them, so the order of the controls stays its own.
//
//     class frmX : public QDialog, public airfoil::EvaluationWindowFrames { ... };
//     QGridLayout* g = BuildSectionPair(this, *DLA);   // rows 0 to 2; the window adds below
#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace platform {
class LexLang;
}
namespace plotwerk {
class Draw2D;
}

namespace airfoil {

class EvaluationWindowFrames {
public:
    // The nominal and measured section and the preview of both.
    QGroupBox* frameNomMea = nullptr;
    QLabel* labNom = nullptr;
    QListWidget* lstNom = nullptr;
    QLabel* labMea = nullptr;
    QListWidget* lstMea = nullptr;
    plotwerk::Draw2D* Draw2D1 = nullptr;
    // Preparation of the measured points
    QGroupBox* framePre = nullptr;
    QCheckBox* chkPre = nullptr;
    QGroupBox* framePreDetails = nullptr;
    QCheckBox* chkReOrder = nullptr;
    QCheckBox* chkRemoveEqual = nullptr;
    QLineEdit* txtRemoveEqual = nullptr;
    QCheckBox* chkRadCor = nullptr;
    QLineEdit* txtRadCor = nullptr;
    // Printing with a report template
    QGroupBox* framePrint = nullptr;
    QCheckBox* chkPrint = nullptr;
    QListWidget* File1 = nullptr; // the window's report templates of File1Path
    QString File1Path;
    // The folder of the listed template `name`: File1Path, or the program folder's "Reports"
    // for a shipped template while File1Path is the user's folder.
    QString TemplateFolderOf(const QString& name) const;
    // Progress and control
    QGroupBox* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QCheckBox* chkRecordOnly = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The caption keys of the preparation frame: frame, check box, reorder, equal points,
    // radius correction.
    struct PreProcessingKeys {
        const char* frame;
        const char* pre;
        const char* reOrder;
        const char* removeEqual;
        const char* radCor;
    };
    // Items n = 1..count of a list are the texts of keys base + two digits (fallbacks[n - 1]).
    static void FillKeyedCombo(const platform::LexLang& texts, QComboBox* combo, const char* base, int count,
                               const char* const* fallbacks, int chosen);
    // The text of a list's chosen item; empty when none is chosen.
    static QString ChosenItemText(const QListWidget* list);

    // What the shared frames hold for a run: the sections, the preparation and the template.
    struct SharedChoices {
        QString N, M;
        bool pre = false, reOrder = false, removeEqual = false, radCor = false;
        QString removeEqualLimit, radCorRadius;
        bool print = false;
        bool printAttended = false; // the user started the run: the report goes through the print dialog
        QString templatePath; // the folder, "/" and the file name, as the run opens it
    };
    SharedChoices SharedChoicesNow() const;
    // Puts them into a run's settings, whose fields carry the same names.
    template <typename RunSettings>
    void GatherSharedChoices(RunSettings& s) const
    {
        const SharedChoices c = SharedChoicesNow();
        s.N = c.N;
        s.M = c.M;
        s.pre = c.pre;
        s.reOrder = c.reOrder;
        s.removeEqual = c.removeEqual;
        s.removeEqualLimit = c.removeEqualLimit;
        s.radCor = c.radCor;
        s.radCorRadius = c.radCorRadius;
        s.print = c.print;
        s.printAttended = c.printAttended;
        s.templatePath = c.templatePath;
    }
    // The chosen template as recorded: the folder, "\" and the file name.
    QString TemplatePathText() const;
    // Points the file list at a recorded template path ("/" or "\" between folders).
    void ChooseTemplate(const QString& path);
    // Chooses the recorded `name` in the list (case ignored); a name the list lacks is added and
    // chosen, so the run says it is missing.
    static void ChooseRecordedItem(QListWidget* list, const QString& name);

protected:
    EvaluationWindowFrames() = default;
    ~EvaluationWindowFrames() = default;

    // Keys "A002" to "A004"; the preview 220 x 160 pixels. The grid holds rows 0 to 2.
    QGridLayout* BuildSectionPair(QWidget* window, const platform::LexLang& texts);
    void BuildPreProcessing(QWidget* window, const platform::LexLang& texts, const PreProcessingKeys& keys);
    void BuildPrintFrame(QWidget* window, const platform::LexLang& texts, const char* frameKey, const char* checkKey);
    // The progress frame (hidden by the load), "Record ONLY", OK ("G04") and Close ("G06").
    void BuildControls(QWidget* window, const QString& recordOnlyText);
    // Left the section pair and the preparation, right the window's frames; the control row below.
    void LayOutWindow(QDialog& window, std::initializer_list<QWidget*> right);
    // The templates of File1Path matching pattern, by name; the first named `chosen` (case
    // ignored) selected.
    void FillTemplateList(const QString& pattern, const QString& chosen);

    // Copies the chosen curve of a section list into the preview under copyName (no vectors);
    // true when copied.
    bool CopyChosenSection(QListWidget* list, const QString& copyName);
    void RefreshSectionPreview(const QString& nominalCopy, const QString& measuredCopy);

    // The first check of OK: a nominal, a measured curve and, when printing, a template chosen;
    // otherwise a box says which is missing and the result is false.
    bool SectionsAndTemplateChosen() const;
    // The "PreProcess" line of the window's block (inner: the block's indented name).
    void RecordPreProcessLine(const QString& inner) const;
};

} // namespace airfoil
