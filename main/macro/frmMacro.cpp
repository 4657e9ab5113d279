#include "macro/frmMacro.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "core/modMath.h"
#include "document/DocumentState.h"
#include "engine/DialogSupport.h"
#include "macro/MacroPlayer.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/UserFolders.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kToggleTips[] = {"Pause", "Record", "Stop Record", "Run", "Open"};

// A macro name names a file in the macro folder and nothing else.
bool plainMacroName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String(".."));
}

void refuseName(const QString& name)
{
    platform::MsgBox(QStringLiteral("\"%1\" cannot be a macro name: it may not contain \"/\", \"\\\" or \"..\".")
                         .arg(name),
                     platform::vbExclamation);
}

std::unique_ptr<clsMacro>* myMacro()
{
    core::MainWindowLink* main = core::mainWindow();
    return main ? &main->MyMacro() : nullptr;
}

} // namespace

frmMacro::frmMacro(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmMacro"));
    auto* toggles = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
        QToolButton* t = new QToolButton(this);
        t->setCheckable(true);
        t->setToolTip(QString::fromLatin1(kToggleTips[k]));
        t->setText(QString::fromLatin1(kToggleTips[k]));
        t->setObjectName(QStringLiteral("Check%1").arg(10 + k));
        Toggles[static_cast<size_t>(k)] = t;
        toggles->addWidget(t);
        connect(t, &QToolButton::toggled, this, [this, k] { SetMacroMode(k); });
    }
    Command4 = new QPushButton(QStringLiteral("v"), this);
    Command4->setFixedWidth(28);
    toggles->addWidget(Command4);

    frame = new QStackedWidget(this);
    Tree = new QTreeWidget(frame);
    Tree->setHeaderHidden(true);
    Tree->installEventFilter(this);
    frame->addWidget(Tree);
    auto* files = new QWidget(frame);
    File1 = new QListWidget(files);
    Check2 = new QCheckBox(engine::KeyText(QStringLiteral("MACRO01"), QStringLiteral("Single Step")), files);
    Check3 = new QCheckBox(engine::KeyText(QStringLiteral("MACRO02"), QStringLiteral("Close on macro executed")), files);
    Command1 = new QPushButton(engine::KeyText(QStringLiteral("MACRO03"), QStringLiteral("Edit")), files);
    Command2 = new QPushButton(engine::KeyText(QStringLiteral("MACRO04"), QStringLiteral("Delete")), files);
    Command3 = new QPushButton(engine::KeyText(QStringLiteral("MACRO05"), QStringLiteral("Load")), files);
    Command5 = new QPushButton(engine::KeyText(QStringLiteral("MACRO06"), QStringLiteral("Rename")), files);
    auto* grid = new QGridLayout(files);
    grid->addWidget(File1, 0, 0, 1, 4);
    grid->addWidget(Check2, 1, 0, 1, 2);
    grid->addWidget(Check3, 1, 2, 1, 2);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);
    grid->addWidget(Command3, 2, 2);
    grid->addWidget(Command5, 2, 3);
    frame->addWidget(files);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toggles);
    layout->addWidget(frame);
    // As wide collapsed as expanded: docked at the screen's right edge, the file panel with its
    // buttons opens whole below the toggles.
    ensurePolished();
    setMinimumWidth(sizeHint().width());

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command3_Click(); });
    Form_Load();
}

void frmMacro::Form_Load()
{
    TogglesLocked = false;
    setWindowTitle(engine::KeyText(QStringLiteral("MACREC"), QStringLiteral("Macro")));
    ShowPanel(1);
    ManagerMode = 0;
    Check3->setChecked(true);
    setExpanded(false);
    RefreshFiles();
    // Lines not yet saved stay; otherwise the manager starts from an empty macro.
    std::unique_ptr<clsMacro>* m = myMacro();
    if (m) {
        if (!*m || (*m)->CountCommands() == 0)
            *m = std::make_unique<clsMacro>();
        (*m)->FillTree(*this);
    }
    if (core::MacroRecordingFlag && m) {
        // A recording that goes on: shown as one, with Stop Record to end it.
        const bool was = TogglesLocked;
        TogglesLocked = true;
        Toggles[1]->setChecked(true);
        TogglesLocked = was;
        ManagerMode = 1;
        setExpanded(true);
        setWindowTitle(QStringLiteral("Macro (%1)").arg((*m)->CountCommands1()));
        UpdateToggles(1, -1);
    } else {
        UpdateToggles(0, 0);
    }
    // Placed now, and again once shown, when the frame the window system adds is known.
    dockTopRight();
    dockOnShow_ = true;
}

void frmMacro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (dockOnShow_) {
        dockOnShow_ = false;
        dockTopRight();
    }
}

QRect frmMacro::screenRoom() const
{
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void frmMacro::dockTopRight()
{
    const QRect room = screenRoom();
    if (!room.isEmpty())
        move(room.right() + 1 - frameGeometry().width(), room.top()); // a window moves by its frame
}

void frmMacro::keepOnScreen()
{
    const QRect room = screenRoom();
    if (room.isEmpty())
        return;
    const QRect frame = frameGeometry();
    move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
         std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
}

namespace {

const QString kMacroFolder = QStringLiteral("Macro");

platform::UserFolders userFolders() { return platform::UserFolders(core::ProgramFolder); }

} // namespace

QString frmMacro::macroPath(const QString& file) const { return userFolders().find(kMacroFolder, file); }

bool frmMacro::refuseShipped(const QString& file) const
{
    if (!userFolders().isShipped(macroPath(file)))
        return false;
    platform::MsgBox(QStringLiteral("The macro %1 came with the program and cannot be changed here.").arg(file),
                     platform::vbExclamation);
    return true;
}

void frmMacro::RefreshFiles()
{
    File1->clear();
    // The user's macros and those of the program folder, the user's copy first by name.
    File1->addItems(userFolders().names(kMacroFolder, {QStringLiteral("*.crm")}));
}

QString frmMacro::selectedFile() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void frmMacro::ShowPanel(int n) { frame->setCurrentIndex(n == 2 ? 1 : 0); }

void frmMacro::setExpanded(bool expanded)
{
    expanded_ = expanded;
    frame->setVisible(expanded);
    Command4->setText(expanded ? QStringLiteral("^") : QStringLiteral("v"));
    adjustSize();
    keepOnScreen();
}

void frmMacro::Command4_Click() { setExpanded(!expanded_); }

void frmMacro::release(int toggle)
{
    const bool was = TogglesLocked;
    TogglesLocked = true;
    Toggles[static_cast<size_t>(toggle)]->setChecked(false);
    TogglesLocked = was;
}

void frmMacro::SetMacroMode(int mode)
{
    if (TogglesLocked)
        return;
    std::unique_ptr<clsMacro>* m = myMacro();
    switch (mode) {
    case 0:
        core::MacroRecordingFlag = !Toggles[0]->isChecked();
        break;
    case 1:
        ManagerMode = 1;
        core::MacroRecordingFlag = true;
        if (m && !*m)
            *m = std::make_unique<clsMacro>();
        setExpanded(true);
        break;
    case 2:
        core::MacroRecordingFlag = false;
        if (m && *m && (*m)->CountCommands() > 0) {
            UpdateToggles(ManagerMode, mode);
            // Asked until saved or dropped on purpose; a dropped recording is gone and the next
            // Record starts empty.
            if (!askNameAndSave(true))
                dropRecording();
            close();
            return;
        }
        break;
    case 3: {
        // A run that would replace or drop a changed document asks first, once, before its first
        // line; Cancel (or a save that did not happen) plays nothing and changes nothing.
        if (m && *m && macro::ReplacesDocument(**m) && !document::MayDiscardDocument()) {
            release(3);
            UpdateToggles(0, 0);
            return;
        }
        ManagerMode = 3;
        for (QToolButton* t : Toggles)
            t->setEnabled(false);
        core::MacroRunningFlag = true;
        if (m && *m)
            macro::Run(**m);
        core::MacroRunningFlag = false;
        if (core::MainWindowLink* main = core::mainWindow())
            main->List_UpDate();
        UpdateToggles(ManagerMode, mode);
        if (Check3->isChecked())
            close();
        return;
    }
    case 4:
        ManagerMode = 4;
        ShowPanel(2);
        setExpanded(Toggles[4]->isChecked());
        break;
    default:
        return;
    }
    UpdateToggles(ManagerMode, mode);
}

void frmMacro::UpdateToggles(int mode, int toggle)
{
    // Enabled states of Pause, Record, Stop Record, Run, Open.
    static const bool idle[5] = {false, true, false, true, true};
    static const bool recording[5] = {true, false, true, false, false};
    static const bool open[5] = {false, false, false, false, true};
    const bool* states = idle;
    if (mode == 1) {
        states = recording;
        if (toggle == 1)
            release(0);
        if (toggle == 2) {
            release(0);
            release(1);
            release(2);
            ManagerMode = 0;
            states = idle;
        }
    } else if (mode == 3) {
        release(3);
        ManagerMode = 0;
    } else if (mode == 4) {
        states = open;
        if (toggle == 4 && !Toggles[4]->isChecked()) {
            ShowPanel(1);
            ManagerMode = 0;
            states = idle;
        }
    }
    for (int k = 0; k < 5; ++k)
        Toggles[static_cast<size_t>(k)]->setEnabled(states[k]);
    std::unique_ptr<clsMacro>* m = myMacro();
    if (!m || !*m || (*m)->CountCommands() == 0)
        Toggles[3]->setEnabled(false);
}

bool frmMacro::SaveMacro(bool CloseMe)
{
    const bool saved = askNameAndSave(false);
    if (CloseMe && saved)
        close();
    return saved;
}

bool frmMacro::askNameAndSave(bool stopping)
{
    const QString file = selectedFile();
    const QString proposedName = file.isEmpty() ? QString() : file.chopped(4);
    std::unique_ptr<clsMacro>* m = myMacro();
    if (!m || !*m)
        return false;
    // Asked until the macro is saved or the name is cancelled: a name that is refused, an
    // existing macro not to be replaced or a file that cannot be written asks again. Stopping,
    // the recording ends with the answer, so an empty name asks again and Cancel asks whether to
    // drop the recording; otherwise (F10, Exit) it stays in memory and either ends the question.
    for (;;) {
        bool cancelled = false;
        const QString name =
            platform::InputBox(engine::KeyText(QStringLiteral("MACREC04"), QStringLiteral("Name of the macro?")),
                               engine::KeyText(QStringLiteral("MACREC05"), QStringLiteral("Save macro")),
                               proposedName, &cancelled)
                .trimmed();
        if (cancelled) {
            if (!stopping
                || platform::MsgBox(engine::KeyText(QStringLiteral("MACREC06"),
                                                    QStringLiteral("Drop the recorded macro without saving it?")),
                                    platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2)
                       == platform::vbYes)
                return false;
            continue;
        }
        if (name.isEmpty()) {
            if (!stopping)
                return false;
            continue;
        }
        if (!plainMacroName(name)) {
            refuseName(name);
            continue;
        }
        // Saved into the user's folder; a macro of that name in the program folder stays and is
        // hidden by the user's copy.
        QString error;
        const QString folder = userFolders().writable(kMacroFolder, &error);
        const QString path = folder + name + QStringLiteral(".crm");
        if (QFileInfo::exists(macroPath(name + QStringLiteral(".crm")))
            && platform::MsgBox(engine::KeyText(QStringLiteral("MACREC03"), QStringLiteral("The macro exists. Overwrite?")),
                                platform::vbYesNo | platform::vbQuestion)
                   == platform::vbNo)
            continue;
        if (folder.isEmpty() || !(*m)->SaveToFile(path, &error)) {
            platform::MsgBox(QStringLiteral("The macro could not be saved to %1; nothing was changed.")
                                 .arg(folder.isEmpty() ? error : path + QStringLiteral(" (") + error + QLatin1Char(')')),
                             platform::vbCritical);
            continue;
        }
        platform::MsgBox(QStringLiteral("Saved ") + path, platform::vbInformation);
        // No macro to record into any more: recording ends with the save.
        dropRecording();
        RefreshFiles();
        return true;
    }
}

void frmMacro::dropRecording()
{
    if (std::unique_ptr<clsMacro>* m = myMacro())
        m->reset();
    core::MacroRecordingFlag = false;
    Clear();
    setWindowTitle(engine::KeyText(QStringLiteral("MACREC"), QStringLiteral("Macro")));
    UpdateToggles(0, 0);
}

void frmMacro::Command3_Click()
{
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    core::MacroSingleStepFlag = Check2->isChecked();
    std::unique_ptr<clsMacro>* m = myMacro();
    if (!m)
        return;
    *m = std::make_unique<clsMacro>();
    if (QString why; !(*m)->LoadFromFile(macroPath(file), &why)) {
        platform::MsgBox(QStringLiteral("The macro %1 could not be read: %2.").arg(file, why), platform::vbExclamation);
        return;
    }
    (*m)->FillTree(*this);
    release(4);
    UpdateToggles(0, 0);
    ManagerMode = 0;
    ShowPanel(1);
    setWindowTitle(QStringLiteral("%1 - %2 (%3)")
                       .arg(engine::KeyText(QStringLiteral("MACREC"), QStringLiteral("Macro")))
                       .arg(file.section(QLatin1Char('.'), 0, 0))
                       .arg((*m)->CountCommands1()));
}

void frmMacro::Command1_Click()
{
    const QString file = selectedFile();
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(macroPath(file)));
}

void frmMacro::Command2_Click()
{
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    if (refuseShipped(file))
        return;
    if (platform::MsgBox(QStringLiteral("Delete %1 ?").arg(file), platform::vbYesNo | platform::vbQuestion)
        != platform::vbYes)
        return;
    QFile::remove(macroPath(file));
    RefreshFiles();
}

void frmMacro::Command5_Click()
{
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    if (refuseShipped(file))
        return;
    const QString old = QString(file).remove(QStringLiteral(".crm"));
    const QString answer =
        platform::InputBox(QStringLiteral("New name?"), QStringLiteral("Renaming of ") + old, old).trimmed();
    if (answer.isEmpty())
        return;
    if (!plainMacroName(answer)) {
        refuseName(answer);
        return;
    }
    const QString source = macroPath(file);
    const QString target = QFileInfo(source).path() + QLatin1Char('/') + answer + QStringLiteral(".crm");
    if (QFileInfo::exists(macroPath(answer + QStringLiteral(".crm")))) {
        platform::MsgBox(QStringLiteral("The macro %1 already exists!").arg(answer), platform::vbExclamation);
        return;
    }
    if (!QFile::rename(source, target))
        platform::MsgBox(QStringLiteral("The macro %1 could not be renamed.").arg(old), platform::vbExclamation);
    RefreshFiles();
}

void frmMacro::TreeView1_KeyDown(int key)
{
    if (key == Qt::Key_F10) {
        SaveMacro(true);
        return;
    }
    if (key != Qt::Key_Delete)
        return;
    QTreeWidgetItem* node = Tree->currentItem();
    std::unique_ptr<clsMacro>* m = myMacro();
    if (!node || !node->parent() || !m || !*m)
        return; // the root stands for no command
    const int index = node->parent()->indexOfChild(node) + 2;
    const clsCommand start = (*m)->GetMacroCommand(index);
    if (platform::MsgBox(QStringLiteral("Delete %1 ?").arg(start.CommandName), platform::vbYesNo) != platform::vbYes)
        return;
    (*m)->RemoveMacroCommand(index);
    (*m)->FillTree(*this);
    UpdateToggles(ManagerMode, -1);
}

bool frmMacro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_F10) {
            TreeView1_KeyDown(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int frmMacro::NodeCount() const
{
    int n = Tree->topLevelItemCount();
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        n += Tree->topLevelItem(i)->childCount();
    return n;
}

void frmMacro::Clear() { Tree->clear(); }

void frmMacro::AddRoot(const QString& key, const QString& text)
{
    auto* root = new QTreeWidgetItem(Tree, {text});
    root->setData(0, Qt::UserRole, key);
    root->setExpanded(true);
}

void frmMacro::AddChild(const QString& parentKey, const QString& text)
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = Tree->topLevelItem(i);
        if (root->data(0, Qt::UserRole).toString() == parentKey) {
            new QTreeWidgetItem(root, {text});
            root->setExpanded(true);
            return;
        }
    }
}
