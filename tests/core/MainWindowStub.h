#pragma once
// A stand-in for the main window: its own drawing control, macro variables, macro object and
// a macro window whose tree keeps its nodes as texts, registered as the core's main window for
// the lifetime of the object. The refresh calls are counted, GetText answers from `texts`, the
// translation control is empty until a test loads a table, and picks are answered from a queue.
#include "core/MacroTree.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/Picker.h"
#include "core/clsMacro.h"
#include "drawcontrol/Draw2D.h"
#include "platform/lexlang/LexLang.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// Nodes as "key|text" for the root and "parent>text" for children, in the order added.
class MacroWindowStub : public core::MacroWindow, public core::MacroTree {
public:
    core::MacroTree& TreeView1() override { return *this; }
    void SetCaption(const QString& c) override { caption = c; }
    int NodeCount() const override { return static_cast<int>(nodes.size()); }
    void Clear() override { nodes.clear(); }
    void AddRoot(const QString& key, const QString& text) override { nodes << key + QLatin1Char('|') + text; }
    void AddChild(const QString& parentKey, const QString& text) override
    {
        nodes << parentKey + QLatin1Char('>') + text;
    }

    QStringList nodes;
    QString caption;
};

// Answers picks from queues; an empty queue answers "cancelled" (not picked, index 0).
class ScriptedPicker : public core::Picker {
public:
    core::PickResult PickPosition(const core::PickRequest& r) override
    {
        requests << r;
        return positions.isEmpty() ? core::PickResult{} : positions.takeFirst();
    }
    int PickNearestElement(const core::PickRequest& r, bool, bool, bool, bool, bool) override
    {
        requests << r;
        return elements.isEmpty() ? 0 : elements.takeFirst();
    }

    QList<core::PickResult> positions;
    QList<int> elements;
    QList<core::PickRequest> requests;
};

class MainWindowStub : public core::MainWindowLink {
public:
    MainWindowStub() { core::setMainWindow(this); }
    ~MainWindowStub() override { core::setMainWindow(nullptr); }
    plotwerk::Draw2D& Draw2D1() override { return draw; }
    double& MacroVar(int k) override { return vars.at(static_cast<size_t>(k)); }
    QString& ActiveName() override { return active; }
    std::unique_ptr<clsMacro>& MyMacro() override { return macro; }
    core::MacroWindow* MacroDialog() override { return &macroWindow; }
    void List_UpDate() override { ++listUpdates; }
    void DrawP(bool AutoZoom) override { drawCalls << AutoZoom; }
    void SetCurveFlags(const QString& PSeqName) override { curveFlags << PSeqName; }
    QString GetText(const QString& key) override { return texts.value(key); }
    void UpDateCurveFlags(const QString& name, bool) override { updatedFlagsNames << name; }
    void MainStatusUpdate() override { ++statusUpdates; }
    bool CheckSel(const QString& name) override { return draw.LoadPseqName(name) && draw.GetBoolProp("Visible"); }
    void InqSet(const QString& name, bool& showPoints, bool& connectPoints, bool& showVectors, bool& numbering,
                int& numberingEach, double& amp, bool& showTols, bool& useGenTols, double& ut, double& lt,
                bool& showDev, bool& connectDev, bool& highlightDev, bool& closed) override
    {
        draw.LoadPseqName(name);
        const auto flag = [this](const char* prop) { return draw.GetBoolProp(QLatin1String(prop)); };
        showPoints = flag("ShowPoints");
        connectPoints = flag("ConnectPoints");
        showVectors = flag("ShowVectors");
        numbering = flag("Numbering");
        numberingEach = draw.GetIntProp(QStringLiteral("NumberingShowEach"));
        showTols = flag("ShowTols");
        useGenTols = flag("UseGenTols");
        amp = draw.GetDoubleProp(QStringLiteral("Amp"));
        ut = draw.GetDoubleProp(QStringLiteral("UT"));
        lt = draw.GetDoubleProp(QStringLiteral("LT"));
        showDev = flag("ShowDev");
        connectDev = flag("ConnectDev");
        highlightDev = flag("HighlightOut");
        closed = flag("Closed");
    }
    void ZoomToElement(const QString& name) override { zoomedTo << name; }
    void AutoWorkPlane() override { ++autoWorkPlaneCalls; }
    double& ScaleFac() override { return scaleFac; }
    double& DMovX() override { return dMovX; }
    double& DMovY() override { return dMovY; }
    double& ScreenFactor() override { return screenFactor; }
    double& DrawFactor() override { return drawFactor; }
    double& PointsFactor() override { return pointsFactor; }
    void RecallView(const QString& name, bool) override { recalledViews << name; }
    void DeleteView(const QString& name) override
    {
        views.removeIf([&name](const QString& v) { return v.compare(name, Qt::CaseInsensitive) == 0; });
    }
    bool CreateView(const QString& name) override
    {
        for (const QString& v : views)
            if (v.compare(name, Qt::CaseInsensitive) == 0)
                return false;
        views << name;
        if (createViewHook)
            createViewHook(name);
        return true;
    }
    platform::LexLang& DL() override { return lang; }
    core::Picker& PickService() override { return picker; }
    bool InsertDim(const QString& Sax, double x, double y, double z) override
    {
        insertedDims << QStringLiteral("%1|%2|%3|%4|%5").arg(draw.GetPSeqName(), Sax).arg(x).arg(y).arg(z);
        return insertDimHook ? insertDimHook(Sax, x, y, z) : true;
    }
    bool MayReplace(const QStringList& names) override
    {
        replaceQuestions << names.join(QLatin1Char(','));
        return core::MacroRunningFlag || replaceAnswer;
    }
    void SetTreeEnabled(bool enabled) override { treeEnabled = enabled; }
    void InvertLineAxis() override
    {
        if (draw.GetStringProp("EleType") == QLatin1String("LIN"))
            draw.InvertAxis();
    }
    void SelectTreeNode(const QString&) override {}
    bool CopyObject(const QString& sBuf, bool UpdateList) override
    {
        if (sBuf.isEmpty() || !draw.HasPseqName(draw.GetPSeqName()))
            return false;
        const std::shared_ptr<plotwerk::PSeq> from = draw.GetPSeq();
        draw.InitPSeq();
        *draw.GetPSeq() = *from;
        draw.GetPSeq()->Color = 0;
        draw.SavePseq(sBuf);
        draw.LoadPseqName(sBuf);
        active = sBuf;
        if (UpdateList)
            ++listUpdates;
        return true;
    }

    // The names of the document in store order; the current element is lost.
    QStringList elementNames()
    {
        QStringList list;
        for (int i = 1; i <= draw.CountPSeq(); ++i) {
            draw.LoadPseq(i);
            list << draw.GetPSeqName();
        }
        return list;
    }
    // The recorded macro lines as "name|arg1|arg2..." without trailing empty arguments.
    QStringList recordedLines() const
    {
        QStringList lines;
        if (!macro)
            return lines;
        for (int i = 1; i <= macro->CountCommands(); ++i) {
            const clsCommand& c = macro->Command(i);
            QStringList args{c.CommandName};
            for (int k = 1; k <= 10; ++k)
                args << c.Arg(k);
            while (args.size() > 1 && args.back().isEmpty())
                args.removeLast();
            lines << args.join(QLatin1Char('|'));
        }
        return lines;
    }

    plotwerk::Draw2D draw;
    std::array<double, 10> vars{};
    QString active;
    std::unique_ptr<clsMacro> macro;
    MacroWindowStub macroWindow;
    int listUpdates = 0;
    QList<bool> drawCalls;         // AutoZoom of each DrawP
    QStringList curveFlags;        // names given to SetCurveFlags
    QHash<QString, QString> texts; // language table: key -> text

    int statusUpdates = 0, autoWorkPlaneCalls = 0;
    QStringList updatedFlagsNames, zoomedTo;
    double scaleFac = 1.0, dMovX = 0.0, dMovY = 0.0;
    double screenFactor = 1.0, drawFactor = 1.0, pointsFactor = 1.0;
    QStringList recalledViews;
    QStringList views;             // the saved views' names, in the order saved
    // What saving a view does beyond keeping its name (tests that look at the saved drawing).
    std::function<void(const QString& name)> createViewHook;
    platform::LexLang lang;
    ScriptedPicker picker;
    QStringList insertedDims;      // "current element|code|x|y|z" of each InsertDim
    // What InsertDim does beyond noting the call (tests that need the dimension element made).
    std::function<bool(const QString& Sax, double x, double y, double z)> insertDimHook;
    QStringList replaceQuestions;  // the names of each MayReplace, joined by ","
    bool replaceAnswer = false;    // the user's answer to MayReplace outside a macro run
    bool treeEnabled = true;
};
