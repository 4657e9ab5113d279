#pragma once
// The engine log: time-stamped ERROR, NOTE and DEBUG lines appended to "Log.log" in the user's
// state folder (or, when that cannot be made, in the private exchange folder); never in the
// program folder. The batch
// run shows no window, so this file is the only place that says what went wrong.
#include <cstdio>
#include <mutex>
#include <string>

namespace curve {

class Logger {
public:
    static constexpr int kError = 1;
    static constexpr int kDebug = 2;

    static Logger& instance();

    // Sets the level mask (kError | kDebug); only the first call has an effect.
    static void setLevel(int mask);

    // Appends one finished line "yyyy-mm-dd hh:mm:ss,mmm - LEVEL: message".
    void write(const char* levelWord, const std::string& message);
    bool enabled(int level) const { return (mask_ & level) != 0; }

    // The file the lines go to; chosen at the first line unless set here (tests set their own).
    void setPath(const std::string& path);
    std::string path();

    ~Logger();

private:
    Logger() = default;
    void choosePath();
    void openFile();

    int mask_ = kError | kDebug;
    bool levelSet_ = false;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::mutex lock_;
};

// Format-string style lines; the formatted text is written unchanged (a "%" in it stays).
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line the main program passes on to the user (points a run dropped, say); written whenever
// ERROR lines are, as "NOTE".
void logNote(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace curve
