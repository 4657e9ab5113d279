#include "curve/Logger.h"

#include "platform/paths/PrivateFolder.h"

#include <chrono>
#include <cstdarg>
#include <ctime>
#include <locale.h>
#include <vector>

namespace curve {

Logger& Logger::instance()
{
    static Logger logger;
    return logger;
}

Logger::~Logger()
{
    if (file_)
        std::fclose(file_);
}

void Logger::setLevel(int mask)
{
    Logger& l = instance();
    if (l.levelSet_)
        return;
    l.levelSet_ = true;
    l.mask_ = mask;
}

void Logger::setPath(const std::string& path)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    path_ = path;
}

std::string Logger::path()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (path_.empty())
        choosePath();
    return path_;
}

void Logger::choosePath()
{
    // The user's state folder; where that cannot be made, beside the exchange files. Never the
    // program folder, which is read-only once installed.
    const std::string state = platform::stateFolderRulePath();
    if (!state.empty() && platform::makeFolders(state)) {
        const std::string stateLog = state + "Log.log";
        if (std::FILE* f = std::fopen(stateLog.c_str(), "ab")) {
            file_ = f;
            path_ = stateLog;
            return;
        }
    }
    const std::string folder = platform::checkedExistingPrivateFolder(platform::privateFolderRulePath());
    path_ = folder.empty() ? std::string() : folder + "Log.log";
}

void Logger::openFile()
{
    if (path_.empty())
        choosePath();
    if (!file_ && !path_.empty())
        file_ = std::fopen(path_.c_str(), "ab");
}

void Logger::write(const char* levelWord, const std::string& message)
{
    // One clock for the whole stamp: local date and time with the milliseconds of the same instant.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local {};
    localtime_r(&seconds, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d %02d:%02d:%02d,%03d - ", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    std::string line = stamp;
    line += levelWord;
    line += ": ";
    line += message;
    line += "\r\n";

    std::lock_guard<std::mutex> guard(lock_);
    openFile();
    if (!file_)
        return; // a log that cannot be written is dropped; the run goes on
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_); // complete up to the last line even when the process dies
}

static void logFormatted(int level, const char* word, const char* format, va_list args)
{
    Logger& l = Logger::instance();
    if (!l.enabled(level))
        return;
    // Numbers in the log carry "." whatever locale the hosting process has set.
    static const locale_t cNumeric = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = cNumeric ? uselocale(cNumeric) : nullptr;
    va_list copy;
    va_copy(copy, args);
    char small[1024];
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    std::string message;
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        message.assign(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, args);
        message.assign(big.data(), static_cast<size_t>(n));
    }
    if (previous)
        uselocale(previous);
    if (n >= 0)
        l.write(word, message);
}

void logDebug(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(Logger::kDebug, "DEBUG", format, args);
    va_end(args);
}

void logError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(Logger::kError, "ERROR", format, args);
    va_end(args);
}

void logNote(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted(Logger::kError, "NOTE", format, args);
    va_end(args);
}

} // namespace curve
