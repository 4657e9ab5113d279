#pragma once
// The macro manager: records, pauses and stops a macro and saves it as a ".crm" file in the
// user's folder "Macro" (platform/paths/UserFolders.h); lists the user's macros beside those of
// the program folder, which are never changed; loads a saved macro, shows its commands in a tree,
// deletes single commands, plays it (optionally one command at a time); edits, deletes and
// renames the macro files. It is the main window's macro window: recording shows every
// finished command in its tree.
#include "core/MacroTree.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QRect;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

class frmMacro : public QDialog, public core::MacroWindow, private core::MacroTree {
    Q_OBJECT
public:
    explicit frmMacro(QWidget* parent = nullptr);

    // What every opening does: tree panel, file list, and the macro in memory kept when it
    // holds recorded lines (else a new empty one). The toggles are idle, or, while a recording
    // goes on (the manager closed during it), those of recording: Pause and Stop Record
    // available, the count of commands in the caption.
    void Form_Load();

    // core::MacroWindow
    core::MacroTree& TreeView1() override { return *this; }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }

    // Asks for a name and saves the recorded text; closes the manager when CloseMe and it was
    // saved (a cancelled save leaves the recording in view, Stop Record at hand). A name that
    // is refused, an existing macro not to be replaced or a failed write asks again; only Cancel
    // (or an empty name) ends without saving, the recording kept. After a save the macro is
    // released and recording stops. True when it was saved. Stop Record asks the same way, but
    // an empty name asks again and Cancel asks whether to drop the recording (Yes drops it, the
    // next Record starting empty; No asks for the name again).
    bool SaveMacro(bool CloseMe);
    // The toggles' common handler: 0 Pause, 1 Record, 2 Stop Record, 3 Run, 4 Open.
    void SetMacroMode(int mode);
    // 1: the command tree, 2: the file panel.
    void ShowPanel(int n);
    void Command1_Click(); // Edit
    void Command2_Click(); // Delete
    void Command3_Click(); // Load
    void Command4_Click(); // collapse / expand
    void Command5_Click(); // Rename
    // A key in the tree: Delete removes the selected command, F10 saves.
    void TreeView1_KeyDown(int key);
    // The file list of the folder "Macro" again.
    void RefreshFiles();

    // Toggles Check10 .. Check14: Pause, Record, Stop Record, Run, Open.
    std::array<QToolButton*, 5> Toggles{};
    QPushButton* Command4 = nullptr;
    QStackedWidget* frame = nullptr;
    QTreeWidget* Tree = nullptr;
    QListWidget* File1 = nullptr;
    QCheckBox* Check2 = nullptr; // Single Step
    QCheckBox* Check3 = nullptr; // Close on macro executed
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    int ManagerMode = 0;
    bool TogglesLocked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // core::MacroTree over the tree widget
    int NodeCount() const override;
    void Clear() override;
    void AddRoot(const QString& key, const QString& text) override;
    void AddChild(const QString& parentKey, const QString& text) override;

    void UpdateToggles(int mode, int toggle);
    // The available room of the main window's screen (the primary screen without a main window).
    QRect screenRoom() const;
    // At the top right corner of the room; moved back into it when it would stick out.
    void dockTopRight();
    void keepOnScreen();
    // The name asked until saved or cancelled; true when saved. `stopping` (Stop Record): an
    // empty name asks again, and Cancel only ends it once the operator agrees to drop it.
    bool askNameAndSave(bool stopping);
    // The recording ends, saved or not: no macro, an empty tree, the plain caption.
    void dropRecording();
    void release(int toggle);
    void setExpanded(bool expanded);
    // The path to read a macro file by name (the user's copy first, then the program folder's).
    QString macroPath(const QString& file) const;
    // True (with a message) when the file is one of the program folder's, which stay as shipped.
    bool refuseShipped(const QString& file) const;
    // The selected file name; empty when none.
    QString selectedFile() const;
    bool expanded_ = false;
    bool dockOnShow_ = false;
};
