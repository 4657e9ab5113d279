#pragma once
// Member numbers of the measuring software's automation objects. Arguments in call order;
// "get" members return a value, "set" members take the new value as their one argument.
//
// | object            | member | what it does                                                      |
// |-------------------|--------|-------------------------------------------------------------------|
// | Application       | 1      | get the part-program collection                                   |
// |                   | 2      | get the active part program                                       |
// |                   | 8      | set: False while a defined scan's rows are written, then True     |
// |                   | 21, 22 | hide, show the window                                             |
// |                   | 29     | get the version (a whole number)                                  |
// |                   | 64     | get the options object (its 2 is set True before a tip command)   |
// | PartPrograms      | 1      | get the number of open programs                                   |
// |                   | 8      | (path, machine) opens a program file; it becomes the active one   |
// |                   | 9      | (path, 1, machine, probe file) creates a program and returns it   |
// | PartProgram       | 11     | get the command list                                              |
// |                   | 15     | get the probe-data object (its 9 is set False on attaching)       |
// |                   | 17     | close                                                             |
// |                   | 20     | release a program whose run failed                                |
// |                   | 22     | (path) save                                                       |
// |                   | 24     | execute; returns when the run has ended                           |
// |                   | 31     | refresh after deletions or a position read                        |
// |                   | 39     | get: True when the last execution failed                          |
// |                   | 45, 44 | 45 then 44(first, last): the next execution runs that range only  |
// | Commands          | 3      | get the number of commands                                        |
// |                   | 9, 0   | (number from 1, or name for 9) the command; nothing for no name  |
// |                   | 5      | (command) the next added command goes after it                    |
// |                   | 8      | (type, flag) appends a command of that type and returns it        |
// | Command           | 3, 6   | get the name, the type                                            |
// |                   | 9      | get the result object                                             |
// |                   | 13, 69 | get scan-setting objects (numbered whole-number properties)       |
// |                   | 15     | get: True for a feature                                           |
// |                   | 21     | set True on new commands                                          |
// |                   | 22     | this object steps to the next command                             |
// |                   | 23     | after an end-of-scan command is added                             |
// |                   | 24     | deletes the command; the object then stands on the one before     |
// |                   | 79     | (field, index) get the text of a field                            |
// |                   | 80, 28 | (text, field, index) write text, write an expression              |
// |                   | 93     | (value, field, index) set a toggle                                |
// |                   | 81, 32 | refresh after fields are written; prepare a script/position cmd   |
// |                   | 31     | a position command reads the machine position into its fields    |
// | Result            | 2      | get the number of points                                          |
// |                   | 65     | (n, 0 pos / 1 dir, 2 nominal / 3 measured, 13, alignment, 0) point|
// |                   | 67     | (0, 2 / 3, X, Y, Z) fills three numbers                           |
// |                   | name   | "GetPoints"(0 / 1, 2 / 3, 13, alignment, 0): three numbers a point|
// | Point             | 1-6    | get X, Y, Z; I, J, K of a direction request                       |
namespace meridel {

namespace app {
constexpr int Programs = 1, ActiveProgram = 2, ScanRowsDone = 8, Hide = 21, Show = 22, Version = 29, Options = 64;
}
namespace programs {
constexpr int Count = 1, Open = 8, Create = 9;
}
namespace program {
constexpr int Commands = 11, ProbeData = 15, Close = 17, CloseFailed = 20, Save = 22, Execute = 24, Refresh = 31,
              LastRunFailed = 39, Range = 44, RangeNext = 45;
}
namespace commands {
constexpr int ItemByNumber = 0, Count = 3, InsertAfter = 5, Add = 8, Item = 9;
}
namespace command {
constexpr int Name = 3, Type = 6, Result = 9, ScanSettingA = 13, IsFeature = 15, MarkNew = 21, Next = 22,
              ScanEnded = 23, Delete = 24, SetExpression = 28, ReadPosition = 31, Prepare = 32, ScanSettingB = 69,
              Text = 79, SetText = 80, Refresh = 81, SetToggle = 93;
}
namespace result {
constexpr int Count = 2, Point = 65, Point3 = 67;
// "GetPoints" is called by name; the transports carry it as this number.
constexpr int GetPoints = -1;
}
namespace probedata {
constexpr int Active = 9;
}
namespace options {
constexpr int TipPrepared = 2;
}

// The argument of a point request: 2 nominal values, 3 measured values.
constexpr int Nominal = 2, Measured = 3;

} // namespace meridel
