#include "airfoil/EvaluationWindowFrames.h"

#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/UserFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace airfoil {

namespace {

// A caption of the window's own language table (not the main one).
QString evaluationWindowText(const platform::LexLang& texts, const char* key, const char* fallback)
{
    return texts.GetText(QLatin1String(key), QLatin1String(fallback));
}

} // namespace

void EvaluationWindowFrames::FillKeyedCombo(const platform::LexLang& texts, QComboBox* combo, const char* base,
                                            int count, const char* const* fallbacks, int chosen)
{
    for (int k = 1; k <= count; ++k)
        combo->addItem(texts.GetText(QStringLiteral("%1%2").arg(QLatin1String(base)).arg(k, 2, 10, QLatin1Char('0')),
                                     QString::fromLatin1(fallbacks[k - 1])));
    combo->setCurrentIndex(chosen);
}

QString EvaluationWindowFrames::ChosenItemText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentRow() >= 0 ? list->currentItem() : nullptr;
    return item ? item->text() : QString();
}

QString EvaluationWindowFrames::TemplateFolderOf(const QString& name) const
{
    // The listed folder is the user's: a template found only among the shipped ones lies in
    // the program folder.
    const platform::UserFolders files(core::ProgramFolder);
    if (name.isEmpty() || File1Path != files.userPath(QStringLiteral("Reports")).chopped(1))
        return File1Path;
    return QFileInfo(files.find(QStringLiteral("Reports"), name)).path();
}

QString EvaluationWindowFrames::TemplatePathText() const
{
    const QString name = ChosenItemText(File1);
    return TemplateFolderOf(name) + QLatin1Char('\\') + name;
}

void EvaluationWindowFrames::ChooseRecordedItem(QListWidget* list, const QString& name)
{
    const auto found = list->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty()) {
        list->addItem(name);
        list->setCurrentRow(list->count() - 1);
    } else {
        list->setCurrentItem(found.front());
    }
}

void EvaluationWindowFrames::ChooseTemplate(const QString& path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString folder = cut >= 0 ? path.left(cut) : QString();
    const QString file = path.mid(cut + 1);
    if (!folder.isEmpty())
        File1Path = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!file.isEmpty())
        ChooseRecordedItem(File1, file);
}

EvaluationWindowFrames::SharedChoices EvaluationWindowFrames::SharedChoicesNow() const
{
    SharedChoices c;
    c.N = ChosenItemText(lstNom);
    c.M = ChosenItemText(lstMea);
    c.pre = chkPre->isChecked();
    c.reOrder = chkReOrder->isChecked();
    c.removeEqual = chkRemoveEqual->isChecked();
    c.removeEqualLimit = txtRemoveEqual->text();
    c.radCor = chkRadCor->isChecked();
    c.radCorRadius = txtRadCor->text();
    c.print = chkPrint->isChecked();
    // A replay plays the window under a macro run: its report goes where the macro says.
    c.printAttended = !core::MacroRunningFlag;
    c.templatePath = TemplateFolderOf(ChosenItemText(File1)) + QLatin1Char('/') + ChosenItemText(File1);
    return c;
}

QGridLayout* EvaluationWindowFrames::BuildSectionPair(QWidget* window, const platform::LexLang& texts)
{
    frameNomMea = new QGroupBox(evaluationWindowText(texts, "A002", "Profili Nominale / Misurato"), window);
    labNom = new QLabel(evaluationWindowText(texts, "A003", "Nominale"), frameNomMea);
    lstNom = new QListWidget(frameNomMea);
    labMea = new QLabel(evaluationWindowText(texts, "A004", "Misurato"), frameNomMea);
    lstMea = new QListWidget(frameNomMea);
    Draw2D1 = new plotwerk::Draw2D(frameNomMea);
    Draw2D1->setFixedSize(220, 160);
    auto* g = new QGridLayout(frameNomMea);
    g->addWidget(labNom, 0, 0);
    g->addWidget(labMea, 0, 1);
    g->addWidget(lstNom, 1, 0);
    g->addWidget(lstMea, 1, 1);
    g->addWidget(Draw2D1, 2, 0, 1, 2);
    return g;
}

void EvaluationWindowFrames::BuildPreProcessing(QWidget* window, const platform::LexLang& texts,
                                                const PreProcessingKeys& keys)
{
    framePre = new QGroupBox(evaluationWindowText(texts, keys.frame, "Preparazione dati misurati"), window);
    chkPre = new QCheckBox(evaluationWindowText(texts, keys.pre, "Pre-processo"), framePre);
    framePreDetails = new QGroupBox(framePre);
    chkReOrder = new QCheckBox(evaluationWindowText(texts, keys.reOrder, "Riordina punti"), framePreDetails);
    chkRemoveEqual =
        new QCheckBox(evaluationWindowText(texts, keys.removeEqual, "Rimuovi punti uguali"), framePreDetails);
    txtRemoveEqual = new QLineEdit(framePreDetails);
    chkRadCor = new QCheckBox(evaluationWindowText(texts, keys.radCor, "Esegui comp. raggio"), framePreDetails);
    txtRadCor = new QLineEdit(framePreDetails);
    auto* d = new QGridLayout(framePreDetails);
    d->addWidget(chkReOrder, 0, 0);
    d->addWidget(chkRemoveEqual, 1, 0);
    d->addWidget(txtRemoveEqual, 1, 1);
    d->addWidget(chkRadCor, 2, 0);
    d->addWidget(txtRadCor, 2, 1);
    auto* v = new QVBoxLayout(framePre);
    v->addWidget(chkPre);
    v->addWidget(framePreDetails);
}

void EvaluationWindowFrames::BuildPrintFrame(QWidget* window, const platform::LexLang& texts, const char* frameKey,
                                             const char* checkKey)
{
    framePrint = new QGroupBox(evaluationWindowText(texts, frameKey, "Stampa"), window);
    chkPrint = new QCheckBox(evaluationWindowText(texts, checkKey, "Stampa con modello"), framePrint);
    File1 = new QListWidget(framePrint);
    auto* v = new QVBoxLayout(framePrint);
    v->addWidget(chkPrint);
    v->addWidget(File1);
}

void EvaluationWindowFrames::BuildControls(QWidget* window, const QString& recordOnlyText)
{
    Frame1 = new QGroupBox(QStringLiteral("Progress"), window);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    chkRecordOnly = new QCheckBox(recordOnlyText, window);
    OKButton = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), window);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), window);
}

void EvaluationWindowFrames::LayOutWindow(QDialog& window, std::initializer_list<QWidget*> right)
{
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(frameNomMea);
    leftColumn->addWidget(framePre);
    leftColumn->addStretch();
    auto* rightColumn = new QVBoxLayout;
    for (QWidget* w : right)
        rightColumn->addWidget(w);
    auto* grid = new QGridLayout(&window);
    grid->addLayout(leftColumn, 0, 0);
    grid->addLayout(rightColumn, 0, 1);
    grid->addWidget(chkRecordOnly, 1, 0);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 1, 1);
}

void EvaluationWindowFrames::FillTemplateList(const QString& pattern, const QString& chosen)
{
    // The user's templates beside the shipped ones (the user's copy wins by name).
    const platform::UserFolders files(core::ProgramFolder);
    File1Path = files.userPath(QStringLiteral("Reports")).chopped(1);
    File1->addItems(files.names(QStringLiteral("Reports"), {pattern}));
    for (int k = 0; k < File1->count(); ++k) {
        if (File1->item(k)->text().toLower() == chosen.toLower()) {
            File1->setCurrentRow(k);
            break;
        }
    }
}

bool EvaluationWindowFrames::CopyChosenSection(QListWidget* list, const QString& copyName)
{
    const QListWidgetItem* item = list->currentItem();
    if (!item || !core::SectionPreview(*Draw2D1).CopyChosen(item->text(), copyName))
        return false;
    Draw2D1->SetBoolProp(QStringLiteral("ShowVectors"), false);
    return true;
}

void EvaluationWindowFrames::RefreshSectionPreview(const QString& nominalCopy, const QString& measuredCopy)
{
    core::SectionPreview(*Draw2D1).RefreshPaired(lstNom->currentItem() || lstMea->currentItem(), nominalCopy,
                                                 measuredCopy, core::CurrentWorkPlane);
    Draw2D1->update();
}

bool EvaluationWindowFrames::SectionsAndTemplateChosen() const
{
    const char* missing = nullptr;
    if (lstNom->currentRow() < 0)
        missing = "Select Nominal curve!";
    else if (lstMea->currentRow() < 0)
        missing = "Select Measured curve!";
    else if (chkPrint->isChecked() && File1->currentRow() < 0)
        missing = "Select report template!";
    if (missing)
        platform::MsgBox(QString::fromLatin1(missing), platform::vbOKOnly);
    return !missing;
}

void EvaluationWindowFrames::RecordPreProcessLine(const QString& inner) const
{
    const auto flag = [](const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    engine::RecordMacro(inner, QStringLiteral("PreProcess"), flag(chkPre), flag(chkReOrder), flag(chkRemoveEqual),
                        txtRemoveEqual->text(), flag(chkRadCor), txtRadCor->text());
}

} // namespace airfoil
