// The automation link and part-program control.
#include "measuring/modMRD.h"

#include "common/textparser/QuotedHead.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"
#include "platform/numtext/NumText.h"

#include <algorithm>

namespace modMRD {

namespace {

MeridelLink& meridelLinkState()
{
    static MeridelLink link;
    return link;
}

// Creates the automation object anew and keeps it and its part-program collection.
void meridelObtainApplication()
{
    MeridelLink& L = meridelLinkState();
    L.application = meridel::CreateApplication(QStringLiteral("MRDLRN.Application"));
    L.partPrograms = L.application.programs();
}

// Current command and start marker on the last command: two objects for the same command.
void meridelMarkEnd()
{
    MeridelLink& L = meridelLinkState();
    const int n = L.commandList.count();
    L.currentCommand = L.commandList.item(n);
    L.startMarker = L.commandList.item(n);
    L.lastAdded = {};
}

} // namespace

MeridelLink& Link() { return meridelLinkState(); }

void ResetLink() { meridelLinkState() = MeridelLink{}; }

int CountPartPrograms()
{
    return std::max(0, CountPartPrograms(nullptr));
}

int CountPartPrograms(QString* why)
{
    // A quick question, asked before menus open: it never holds the window longer.
    const meridel::AnswerWithin quick(meridel::kPresenceWaitMs - 200);
    try {
        meridelObtainApplication();
        return Link().partPrograms.count();
    } catch (const meridel::MeridelError& e) {
        if (why)
            *why = meridel::FailureMessage(e);
        return -1;
    }
}

void ConnectMeridel(bool withProgram)
{
    meridelObtainApplication();
    if (!withProgram)
        return;
    MeridelLink& L = Link();
    L.currentProgram = L.application.activeProgram();
    L.commandList = L.currentProgram.commands();
}

void CreatePartProgram(const QString& programPath, const QString& probeFile)
{
    meridelObtainApplication();
    MeridelLink& L = Link();
    L.currentProgram = L.partPrograms.create(programPath, 1, QStringLiteral("CMM1"), probeFile);
    L.commandList = L.currentProgram.commands();
    L.currentCommand = L.commandList.itemByNumber(L.commandList.count());
    if (L.currentCommand.type() == 60)
        L.currentCommand.remove();
}

void AttachActiveProgram()
{
    ConnectMeridel(true);
    MeridelLink& L = Link();
    L.currentProgram.probeData().call(9, {false});
    L.addedCommands = 0;
    L.pointFeatures = 0;
    L.featureResults.clear();
    meridelMarkEnd();
}

bool RunPartProgram(const QString& programPath, bool closeAfterwards, QString* why)
{
    MeridelLink& L = Link();
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    try {
        L.currentProgram = {};
        L.partPrograms.open(programPath, QStringLiteral("CMM1"));
        L.currentProgram = L.application.activeProgram();
        L.currentProgram.execute();
        const bool failed = L.currentProgram.lastRunFailed();
        if (closeAfterwards)
            L.currentProgram.close();
        return failed ? fail(QStringLiteral("Meridel reports the run of ") + programPath + QStringLiteral(" as failed."))
                      : true;
    } catch (const meridel::MeridelError& e) {
        return fail(meridel::FailureMessage(e));
    }
}

void CloseFailedProgram()
{
    if (!Link().currentProgram.isNull())
        Link().currentProgram.closeFailed();
}

void SaveAndClosePartProgram(const QString& path)
{
    const meridel::MrdPartProgram& program = Link().currentProgram;
    if (program.isNull())
        return;
    if (!path.isEmpty())
        program.save(path);
    program.close();
}

void ExecuteAddedCommands()
{
    MeridelLink& L = Link();
    L.startMarker.stepNext();
    L.currentProgram.runRangeNext();
    L.currentProgram.setRange(L.startMarker, L.currentCommand);
    L.currentProgram.execute();
}

void DeleteAddedCommands()
{
    MeridelLink& L = Link();
    // Walks back from the last counted command appended, never from wherever a look-up has left
    // the current command: a user's command named like an added one is not touched.
    if (L.addedCommands > 0) {
        meridel::MrdCommand& from = L.lastAdded.isNull() ? L.currentCommand : L.lastAdded;
        for (qint32 n = 0; n < L.addedCommands; ++n)
            from.remove();
    }
    L.currentProgram.refresh();
    L.addedCommands = 0;
    L.pointFeatures = 0;
    L.featureResults.clear();
    L.commandList = L.currentProgram.commands();
    meridelMarkEnd();
}

void FetchPointResults()
{
    MeridelLink& L = Link();
    const size_t slotCount = std::max<size_t>(2, size_t(L.pointFeatures) + 1);
    if (L.measuredPoints.size() < slotCount)
        L.measuredPoints.resize(slotCount);
    for (qint32 n = 1; n <= L.pointFeatures; ++n)
        L.measuredPoints[size_t(n)] = L.featureResults[size_t(n - 1)].point(1, false, meridel::Measured);
}

void GetCurrentPosition(double& x, double& y, double& z)
{
    MeridelLink& L = Link();
    L.commandList.insertAfter(L.currentCommand);
    L.commandList.add(192, true);
    L.currentCommand.stepNext();
    L.currentCommand.prepare();
    for (int field : {7, 8, 9, 16, 17, 18, 22, 23, 24, 25, 26, 27})
        L.currentCommand.setText(QStringLiteral("0"), field);
    L.currentCommand.setText(QStringLiteral("GETPOS"), 2);
    L.currentCommand.readPosition();
    L.currentProgram.refresh();
    double* const out[] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QString text = L.currentCommand.text(22 + i);
        const double v = numtext::ParseFileNumber(text, &ok); // "." whatever the locale; no nan or inf
        if (!ok)
            throw meridel::MeridelError(QStringLiteral("Command"), 79,
                                        QStringLiteral("position field %1 holds \"%2\"").arg(22 + i).arg(textparser::QuotedHead(text)));
        *out[i] = v;
    }
    L.currentCommand.remove();
}

void ShowMeridel(bool show) { Link().application.show(show); }

} // namespace modMRD
