#pragma once
// A stand-in for the main window: its own drawing control and macro variables, registered as
// the core's main window for the lifetime of the object.
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

#include <array>

class MainWindowStub : public core::MainWindowLink {
public:
    MainWindowStub() { core::setMainWindow(this); }
    ~MainWindowStub() override { core::setMainWindow(nullptr); }
    plotwerk::Draw2D& Draw2D1() override { return draw; }
    double& MacroVar(int k) override { return vars.at(static_cast<size_t>(k)); }
    QString& ActiveName() override { return active; }

    plotwerk::Draw2D draw;
    std::array<double, 10> vars{};
    QString active;
};
