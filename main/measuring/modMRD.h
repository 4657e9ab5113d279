#pragma once
// The one link of the process to the measuring software: the part program worked on, a cursor
// in its command list, and the bookkeeping that appends commands, runs exactly those, reads
// their results and removes them again.
//
// Failures: every call into the measuring software that fails throws meridel::MeridelError
// (object, member, cause) to the caller, except CountPartPrograms (0) and RunPartProgram
// (false, with the reason). Commands appended before the failing call stay in the part program, unsaved.
//
//   modMRD::AttachActiveProgram();
//   modMRD::AddVectorPoint(10, 0, 0, 1, 0, 0, "P", true, 0);
//   modMRD::ExecuteAddedCommands();
//   modMRD::FetchPointResults();        // Link().measuredPoints[1] holds P0 as measured
//   modMRD::DeleteAddedCommands();      // the program is as it was before the attach
#include "platform/meridel/MeridelObjects.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace modMRD {

struct MeridelLink {
    meridel::MrdApplication application;
    meridel::MrdPartPrograms partPrograms;
    meridel::MrdPartProgram currentProgram;
    meridel::MrdCommands commandList;
    // The command the last builder appended or reached; builders append after it.
    meridel::MrdCommand currentCommand;
    // Left on the last command of the program at the attach; the added commands follow it.
    meridel::MrdCommand startMarker;
    // The last counted command appended since the attach, a cursor of its own: removing the
    // added commands starts here, wherever look-ups have moved the current command.
    meridel::MrdCommand lastAdded;
    qint32 addedCommands = 0;
    qint32 pointFeatures = 0;
    // Result objects of the point features: element n - 1 belongs to the point feature counted n-th.
    std::vector<meridel::MrdResult> featureResults;
    // Measured point of point feature n at element n, once fetched; elements 0 and 1 are scratch.
    std::vector<meridel::MrdPoint> measuredPoints;
};

// The link's state (the feature imports and the tests read it).
MeridelLink& Link();
// Forgets every object held (tests, and a new simulator).
void ResetLink();

// Part-program control.
int CountPartPrograms();
// The same, telling a failure: -1 with the reason in *why when the measuring software did not
// answer within the quick wait or refused (CountPartPrograms reads that as 0).
int CountPartPrograms(QString* why);
void ConnectMeridel(bool withProgram);
void CreatePartProgram(const QString& programPath, const QString& probeFile);
void AttachActiveProgram();
// False when the program could not be opened or its run failed; *why then names the failure.
bool RunPartProgram(const QString& programPath, bool closeAfterwards, QString* why = nullptr);
void CloseFailedProgram();
void SaveAndClosePartProgram(const QString& path);
void ExecuteAddedCommands();
void DeleteAddedCommands();
void FetchPointResults();
void GetCurrentPosition(double& x, double& y, double& z);
void ShowMeridel(bool show);

// Command builders: each appends one command (or one block) and fills its fields.
void AddTipCommand(const QString& tipName);
void AddModeCommand(const QString& mode);
void AddMoveByExpression(const QString& x, const QString& y, const QString& z);
void AddMove(double x, double y, double z);
void AddVectorPoint(double x, double y, double z, double i, double j, double k, const QString& name, bool numbered,
                    double avoidance);
void AddAlignmentPoint(double x, double y, double z, double i, double j, double k, const QString& name);
void AddOnOffCommand(const QString& state);
void AddConstructedLine(const QString& name, const QString& firstFeature, const QString& secondFeature);
void AddConstructedCircle(const QString& name, const QStringList& features);
void AddCircleFeature(double x, double y, double z, double i, double j, double k, double diameter, double angleA,
                      double angleB, int hits, const QString& name);
void AddPlaneCircleAlignment(const QString& planeFeature, const QString& circleFeature, const QString& alignmentName);
void AddAlignment(const QString& alignmentName, const QString& levelFeature, const QString& rotateFeature,
                  const QString& originFeature2, const QString& originFeature3, const QString& originFeature1);
void AddBestFitAlignment(const QString& alignmentName, const QString& firstFeature, const QString& secondFeature,
                         int mode);
void AddPlaneFeature(double x, double y, double z, double i, double j, double k, double size, double unusedA,
                     double unusedB, int hits, const QString& name);
void AddPrehitCommands(double distance);
void AddScanDensity(double density);
void AddReadPosition(const QString& name);
void AddMoveAlongVector(double x, double y, double z, double i, double j, double k, double distance);
// Modes "ABS" and "RELPOL": radius |(x, y)| + offset; "CEN": radius offset; "REL": as
// "RELPOL" from the machine's current position instead of (x, y, z).
void AddRadialMove(double offset, const QString& mode, double x, double y, double z);
// An argument holding a double quote is refused when quote is true (it would end the quoting).
void AddMeridelScriptCommand(const QString& scriptPath, const QStringList& arguments, bool quote);
// A command line holding a line break or NUL is refused.
void AddExternalCommand(const QString& commandLine);
void AddScanSpeed(const QVariant& speed);

} // namespace modMRD
