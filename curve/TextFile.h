#pragma once
// Reading and writing the engine's text files: readers accept LF and CRLF line ends; writers
// go through a temporary file and a rename, so a failed write leaves the old file whole.
#include <string>
#include <string_view>
#include <vector>

namespace curve {

enum class ReadStatus { Ok, CannotOpen, ReadError };

// Reads the whole file into `text`.
ReadStatus readTextFile(const std::string& path, std::string& text);

// Reads an input file of the engine; a missing or unreadable file is reported in the log
// ("cannot open input data file: %s", "ferror( pfile ) returns an error %d") and gives false.
bool readInputFile(const std::string& path, std::string& text);

// A file's bytes mapped into memory, read-only, for as long as the object lives: a large
// input is parsed where it lies, without a copy.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    ReadStatus open(const std::string& path);
    std::string_view text() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(copy_); }
    // Gives the memory of the whole pages within [from, to) (places in text()) back to the
    // system: a reader that is done with them keeps the run's peak memory near its own data.
    // The text stays readable (those pages are read again from the file when touched).
    // Readers of separate parts of the text may call it side by side.
    void release(const char* from, const char* to) const;

private:
    char* mapped_ = nullptr;
    size_t size_ = 0;
    std::string copy_; // a file that cannot be mapped (a pipe, say) is read instead
};

// An input file of the engine mapped; failures are reported as readInputFile reports them.
bool mapInputFile(const std::string& path, MappedFile& file);

// Collects a file's bytes in a temporary file beside it and puts it in place on commit.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter(); // removes the temporary file unless committed

    bool open();
    bool write(std::string_view bytes);
    bool commit(); // closes and renames; false when anything failed
    const std::string& path() const { return path_; }
    // The system's reason of the first step that failed ("No space left on device"); empty
    // while nothing failed.
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    bool committed_ = false;
    std::string error_;
    bool fail();
};

} // namespace curve
