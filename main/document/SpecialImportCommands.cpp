#include "document/SpecialImportCommands.h"

#include "document/KestrinMeaReader.h"
#include "document/OpenFileChoice.h"
#include "document/PivoraScanReader.h"
#include "document/PrfProfileReader.h"
#include "document/frmLoadRAB.h"
#include "document/frmLoadXMLDimExp.h"
#include "document/frmMTCImport.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

namespace document {
namespace {

void recordBlock(const QString& command, const QString& path, const QString& arg3 = QString())
{
    engine::RecordMacro(command, QStringLiteral("Start"), path, arg3);
    engine::RecordMacro(command, QStringLiteral("End"));
}

} // namespace

void mnuImportKestrinMEA_Click(QWidget* owner)
{
    const QString path = ChooseOpenFile(owner, QStringLiteral("File MEA (*.MEA)|*.mea|Tutti file (*.*)|*.*"));
    if (!path.isEmpty() && LoadKestrinMEA(path) > 0)
        recordBlock(QStringLiteral("ImportKestrinScan"), path);
}

void mnuImportPRF_Click(QWidget* owner)
{
    const QString path = ChooseOpenFile(owner, QStringLiteral("File PRF (*.PRF)|*.prf|Tutti file (*.*)|*.*"));
    if (path.isEmpty())
        return;
    const QString prompt = engine::KeyText(QStringLiteral("IDXF01"), QStringLiteral("Point density (points/mm)"));
    const QString answer = platform::InputBox(prompt, prompt, engine::UserNumberText(0.02));
    if (answer.isEmpty())
        return;
    double density = 0.02;
    if (!engine::IsNumericText(answer, &density))
        density = 0.02;
    if (LoadPFR(path, density))
        recordBlock(QStringLiteral("ImportPRF"), path, numtext::NumberText(density));
}

void mnuImportSpecialPivora_Click(QWidget* owner)
{
    const QString path = ChooseOpenFile(owner, QStringLiteral("File XYZ (*.XYZ)|*.xyz|Tutti file (*.*)|*.*"));
    if (!path.isEmpty() && LoadPivoraScan(path))
        recordBlock(QStringLiteral("ImportPivoraScan"), path);
}

void mnuImportSpecialXMLExpDim_Click(QWidget* owner) { frmLoadXMLDimExp::Open(owner); }

void mnuImportSpecialMTC_Click(QWidget* owner)
{
    const QString path = ChooseOpenFile(owner);
    if (!path.isEmpty())
        frmMTCImport::ShowFor(owner, path);
}

void mnuImportSpecialRAB_Click(QWidget* owner) { frmLoadRAB::Open(owner); }

} // namespace document
